#version 440
// A picture of what lies under a scrim, dimmed as the scrim would dim it: the scrim's premultiplied colour over the
// texture's premultiplied pixels, in one pass. The item shows the part of the picture that `area` says (its left, top,
// width and height as shares of the picture).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  vec4 dim;
  vec4 area;
};
layout(binding = 1) uniform sampler2D source;

void main() { fragColor = (dim + texture(source, area.xy + qt_TexCoord0 * area.zw) * (1.0 - dim.a)) * qt_Opacity; }

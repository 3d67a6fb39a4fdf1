#version 440
// The picture's premultiplied pixels under a scrim's premultiplied colour, in one pass.
layout(location = 0) in vec2 at;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  vec4 dim;
};
layout(binding = 1) uniform sampler2D source;

void main() { fragColor = (dim + texture(source, at) * (1.0 - dim.a)) * qt_Opacity; }

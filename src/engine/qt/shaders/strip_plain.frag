#version 440
// The picture's premultiplied pixels as they are, where no scrim dims them.
layout(location = 0) in vec2 at;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  vec4 dim;
};
layout(binding = 1) uniform sampler2D source;

void main() { fragColor = texture(source, at) * qt_Opacity; }

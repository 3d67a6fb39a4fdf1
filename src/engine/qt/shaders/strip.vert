#version 440
// A strip of a picture, drawn pixel for pixel where what it stands for is.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 0) out vec2 at;
layout(std140, binding = 0) uniform buf {
  mat4 qt_Matrix;
  float qt_Opacity;
  vec4 dim;
};

void main() {
  at = texel;
  gl_Position = qt_Matrix * position;
}

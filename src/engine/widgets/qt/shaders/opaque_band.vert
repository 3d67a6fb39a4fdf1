#version 440
// Bands of colour, each corner of its own premultiplied colour.
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 corner_colour;
layout(location = 0) out vec4 colour;
layout(std140, binding = 0) uniform Frame {
  mat4 matrix;
  float opacity;
} frame;

void main() {
  colour = corner_colour * frame.opacity;
  gl_Position = frame.matrix * position;
}

#version 440
// Textured quads, each with an opacity of its own on its vertices.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texture_point;
layout(location = 2) in float vertex_opacity;
layout(location = 0) out vec2 sampled;
layout(location = 1) out float opacity;
layout(std140, binding = 0) uniform Frame {
  mat4 matrix;
  float opacity;
} frame;

void main() {
  sampled = texture_point;
  opacity = vertex_opacity * frame.opacity;
  gl_Position = frame.matrix * position;
}

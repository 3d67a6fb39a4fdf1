#version 440
// The texture's premultiplied pixels faded by the quad's opacity.
layout(location = 0) in vec2 sampled;
layout(location = 1) in float opacity;
layout(location = 0) out vec4 colour;
layout(std140, binding = 0) uniform Frame {
  mat4 matrix;
  float opacity;
} frame;
layout(binding = 1) uniform sampler2D page;

void main() { colour = texture(page, sampled) * opacity; }

#version 440
// The band's colour as its corners shade it.
layout(location = 0) in vec4 colour;
layout(location = 0) out vec4 fragment;

void main() { fragment = colour; }

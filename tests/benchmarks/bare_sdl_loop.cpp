// A bare SDL2 loop that draws what it is given and nothing else: the room's pictures as a plain program would draw
// them in OpenGL on this display, each whole, from a texture of its own, in a draw of its own (the room's layers cut
// theirs to their pixels and draw a page's run at once, and come in below it). The windowed room benchmark writes the
// room's pictures (their pixels, and for each frame the four corners and the opacity of every picture on show, in the
// order the room draws them) into one file and starts this program on it. Each line "frame" on standard input then
// draws the next recorded frame and answers with the milliseconds that it took, from the start of the frame until the
// picture was handed to the display; "end" or the end of the input ends the program.
//
// The file, in the machine's own byte order: the window's width and height and the number of pictures (int32 each);
// each picture's width and height (int32) and its premultiplied RGBA pixels; the number of frames (int32); and for
// each frame the number of pictures drawn (int32), then for each of them the picture's index (int32), its corners
// in window pixels, clockwise from the top left (eight floats), and its opacity (a float).
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Placed {
  int32_t picture = 0;
  float corners[8] = {};
  float opacity = 1;
};

struct Recording {
  int32_t width = 0;
  int32_t height = 0;
  struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
  };
  std::vector<Picture> pictures;
  std::vector<std::vector<Placed>> frames;
};

// Larger counts than these mean a broken file.
constexpr int32_t kMostPictures = 1 << 16;
constexpr int32_t kLongestSide = 1 << 14;
constexpr int32_t kMostFrames = 1 << 16;
constexpr int32_t kMostPerFrame = 1 << 20;

template <class T>
bool Read(std::istream& in, T& value) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof(value)));
}

bool Load(const char* file, Recording& recording) {
  std::ifstream in(file, std::ios::binary);
  int32_t count = 0;
  if (!Read(in, recording.width) || !Read(in, recording.height) || !Read(in, count)) return false;
  if (recording.width <= 0 || recording.height <= 0 || recording.width > kLongestSide ||
      recording.height > kLongestSide || count < 0 || count > kMostPictures) {
    return false;
  }
  recording.pictures.resize(static_cast<size_t>(count));
  for (Recording::Picture& picture : recording.pictures) {
    if (!Read(in, picture.width) || !Read(in, picture.height)) return false;
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kLongestSide || picture.height > kLongestSide) {
      return false;
    }
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
    if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(picture.pixels.size()))) {
      return false;
    }
  }
  int32_t frames = 0;
  if (!Read(in, frames) || frames <= 0 || frames > kMostFrames) return false;
  recording.frames.resize(static_cast<size_t>(frames));
  for (std::vector<Placed>& frame : recording.frames) {
    int32_t placed = 0;
    if (!Read(in, placed) || placed < 0 || placed > kMostPerFrame) return false;
    frame.resize(static_cast<size_t>(placed));
    for (Placed& one : frame) {
      if (!Read(in, one.picture) || !Read(in, one.corners) || !Read(in, one.opacity)) return false;
      if (one.picture < 0 || one.picture >= count) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: bare_sdl_loop RECORDING\n");
    return argc == 2 ? 0 : 2;
  }
  Recording recording;
  if (!Load(argv[1], recording)) {
    std::fprintf(stderr, "bare_sdl_loop: %s is not a recording of pictures\n", argv[1]);
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare SDL2", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, recording.width,
                                        recording.height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  std::vector<SDL_Texture*> textures;
  for (const Recording::Picture& picture : recording.pictures) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
      // The pixels are premultiplied, as Qt keeps them.
      SDL_SetTextureBlendMode(
          texture,
          SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                     SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    textures.push_back(texture);
  }

  size_t next = 0;
  std::string line;
  while (std::getline(std::cin, line) && line == "frame") {
    const auto start = std::chrono::steady_clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Placed& placed : recording.frames[next]) {
      SDL_Texture* texture = textures[static_cast<size_t>(placed.picture)];
      if (!texture) continue;
      // Premultiplied pixels fade by all four channels.
      const auto shade = static_cast<Uint8>(std::lround(placed.opacity * 255));
      const SDL_Color colour{shade, shade, shade, shade};
      const float* c = placed.corners;
      const SDL_Vertex vertices[4] = {{{c[0], c[1]}, colour, {0, 0}},
                                      {{c[2], c[3]}, colour, {1, 0}},
                                      {{c[4], c[5]}, colour, {1, 1}},
                                      {{c[6], c[7]}, colour, {0, 1}}};
      static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
    }
    SDL_RenderPresent(renderer);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.4f\n", ms);
    std::fflush(stdout);
    next = (next + 1) % recording.frames.size();
  }
  for (SDL_Texture* texture : textures) {
    if (texture) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

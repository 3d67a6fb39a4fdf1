// The window, the tree and the frame loop. There is one engine at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace coral {

class Jobs;
class Node;
struct Runtime;

// Finds the file of a resource path such as "UI/Icon/Item/gold": on disk, or as ":/..." in an archive that it mounts.
using ResourceLocator = std::function<std::optional<std::string>(std::string_view resource_path)>;

class Engine {
 public:
  struct Options {
    // Without a display: frames are drawn only for screenshots, and nothing sounds.
    bool headless = false;
    std::string title;
    // The folder that holds the QML module Coral/Kit.
    std::string kit_folder;
    // The background jobs whose results the frames deliver: each frame begins a frame of theirs, so that a result
    // never lands in the frame that asked for it, and then takes the results that have arrived.
    Jobs* jobs = nullptr;
    // Scenes that run at the full rate even while they stand calm, as the rooms, where play never rests.
    std::vector<std::string> full_rate_scenes;
  };

  // Brings up Qt, which the platform layer needs too, unless it is up already. The first call decides on `headless`.
  static void StartToolkit(bool headless);

  explicit Engine(Options options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Get();
  bool IsHeadless() const;

  // Scenes and pictures are found through the locator.
  void SetLocator(ResourceLocator locator);
  std::optional<std::string> Locate(std::string_view resource_path) const;

  Node& Root() const;
  // All nodes that exist, active or not.
  size_t NodeCount() const;
  // Destroys every node now, with its hooks.
  void Clear();

  // Runs one frame without drawing it.
  void Step(float seconds);
  // The part of the last frame that went into writing the clips' values into the Qt items, which is where a clip
  // pays Qt's setters and change signals; the rest of a clip's work is the frame's logic.
  double LastClipWriteSeconds() const;
  // Shows the window and runs its frames until Quit is called or the window is closed: 60 a second, or 10 while the
  // scene stands calm (see FrameInterval).
  void Run();
  // How long Run waits for the next frame, in seconds. The scene stands calm once, for two seconds, nothing was
  // pressed, moved or typed, no node came or went, no tween of a set length ran (a looping one is ambient motion)
  // and the camera did not shake. Every clock goes on as before, so slow motion keeps its pace with fewer frames.
  double FrameInterval() const;
  // Shows the window at that size, for a program that runs its own frames.
  void ShowWindow(int width, int height);
  // Gives the window that many pixels, shown or not; the canvas takes its shape before this returns.
  void ResizeWindow(int width, int height);
  // Fills the display with the window, or gives it back its size; F11 in the window does the same.
  void SetFullScreen(bool full);
  bool IsFullScreen() const;
  // Draws the tree as it stands into the shown window and waits until the picture is on screen, or for a second at
  // most; false when it did not get there.
  bool Draw();
  void Quit();
  bool QuitRequested() const;

  // Draws the tree as it stands into a picture of the window.
  QImage Screenshot() const;

 private:
  void StepShake(float seconds);
  void Pace();

  std::unique_ptr<Runtime> runtime_;
};

}  // namespace coral

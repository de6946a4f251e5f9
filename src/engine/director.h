// Owns the window, the scene, the input, the textures and the sound. The app drives it:
//
//   while (running) { director.pollEvents(); UpdateGame(dt); director.step(dt); director.draw(); }
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "engine/bitmap.h"

namespace tavo {

class AssetSource;
class AudioEngine;
class GameScene;
class Input;
class TextureCache;

enum class ResolutionPolicy {
  FixedHeight,  // The design height fills the frame; the width follows from the frame's shape.
  ShowAll,      // The whole design area is shown, with black bars.
};

enum class WindowEvent { CloseRequested, EnterBackground, EnterForeground, MemoryWarning };

struct DirectorOptions {
  bool headless = false;  // Draws into memory, with no window and no sound.
  std::string title = "tavo";
  Size frame_size = {1380, 768};
};

// The largest size of the wanted shape that fits the room, at most the wanted size itself: a window that opens on a
// screen smaller than the game's frame is scaled down whole rather than cut at the screen's edges.
Size FitWithin(Size wanted, Size room);

class Director {
 public:
  // One director exists at a time. Null, with a log line, when no window can be opened.
  static std::unique_ptr<Director> create(const DirectorOptions& options);
  static Director& getInstance();
  static bool exists();
  ~Director();

  // The source must outlive the director or be replaced first.
  void setAssetSource(AssetSource* source);
  AssetSource* getAssetSource() const;

  GameScene& getScene();
  Input& getInput();
  TextureCache& getTextureCache();
  AudioEngine& getAudio();

  // Fixes the size of the screen in design pixels. Screens are laid out once, so when the window is
  // resized later the picture is scaled to fit and the screen keeps this size.
  void setDesignResolution(Size design, ResolutionPolicy policy);
  Size getWinSize() const;
  // The window, in device pixels.
  Size getFrameSize() const;

  // Hands the window's input to Input, and the rest to the handler.
  void pollEvents();
  void setWindowEventHandler(std::function<void(WindowEvent)> handler);
  // Advances actions, animations and layouts. It draws nothing, so tests can run many frames quickly.
  void step(float dt);
  void draw();
  // Sleeps out the rest of the animation interval, and answers the seconds since it last returned.
  float waitForNextFrame();
  void setAnimationInterval(double seconds);
  // While stopped, step and draw do nothing.
  void stopAnimation();
  void startAnimation();
  bool isAnimationStopped() const;

  // Draws the scene as it is now and answers the picture.
  Bitmap capture();
  bool saveScreenshot(const std::string& path);

  // Shows the frame rate and the number of quads drawn in a corner.
  void setDisplayStats(bool shown);
  bool isDisplayingStats() const;
  int getDrawnQuadCount() const;
  // Multiplies the channels of every picture; (1, 1, 1, 1) is no filter.
  void setColorFilter(float red, float green, float blue, float alpha);

  // For a restart: empties the scene, ends touches and typing, stops all sound and drops the filter.
  void reset();

 private:
  struct Impl;
  explicit Director(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace tavo

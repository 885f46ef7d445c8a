#pragma once

// What the script's instructions work with besides the host: the message
// window, the scenes that wait for the player, the pictures and the sound
// players.  The owner of the script runner hands them in once.

namespace vex {

class CdPlayer;
class ClickWaitScene;
class ImageShowScene;
class MessageWindow;
class MidiPlayer;
class Scene;
class ScriptImages;
class TextScene;
class WaitScene;
class WavePlayer;

struct ScriptServices {
  MessageWindow& messageWindow;
  TextScene& textScene;
  ClickWaitScene& clickWaitScene;
  WaitScene& waitScene;
  ImageShowScene& imageShowScene;
  Scene& titleMenuScene;
  ScriptImages& images;
  WavePlayer& wavePlayer;
  MidiPlayer& midiPlayer;
  CdPlayer& cdPlayer;
};

}  // namespace vex

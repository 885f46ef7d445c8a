#pragma once

// What the script's instructions work with besides the host: the message
// window, the scenes that wait for the player, the pictures, the sound
// players, the records of the game's state and the language the game
// plays in.  The owner of the script
// runner hands them in once.

namespace vex {

class BacklogScene;
class CdPlayer;
class ChoiceScene;
class ClickWaitScene;
class GameLanguage;
class ImageShowScene;
class MessageWindow;
class MidiPlayer;
class PlayRecorder;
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
  BacklogScene& backlogScene;
  ChoiceScene& choiceScene;
  PlayRecorder& records;
  const GameLanguage& language;
};

}  // namespace vex

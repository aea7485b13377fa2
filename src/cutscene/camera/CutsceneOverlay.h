#pragma once

#include <string>

#include "cutscene/Cutscene.h"
#include "engine/gui/Gui.h"

namespace cutscene {

using OverlayTextHandler = Callback<const std::string&, Color>;
/// Text, colour, size, anchor, offset.
using OverlaySubtitleHandler = Callback<const std::string&, Color, float, TextAnchor, Vector2>;
/// Image, colour, scale, position.
using OverlayImageHandler = Callback<Ref<Texture>, Color, Vector2, Vector2>;
using OverlayFadeColorHandler = Callback<Color>;
/// Takes the letterbox's amount.
using CutsceneOverlayEventHandler = Callback<float>;

/// What the overlay shows. An element with a transparent colour is not there.
struct OverlayElements {
  /// The picture of the last shot, during a dissolve.
  Ref<Texture> screenTexture;
  float screenTextureFade = 0;
  /// From 0, no bars, to 1.
  float letterbox = 0;
  Color fadeColor;

  std::string text;
  Color textColor;

  std::string subtitleText;
  Color subtitleColor;
  float subtitleSize = 0;
  TextAnchor subtitleAnchor = TextAnchor::UpperLeft;
  /// Pixels, with y up.
  Vector2 subtitleOffset;

  Ref<Texture> image;
  Color imageColor;
  Vector2 imageScale;
  /// Pixels from the middle of the screen, with y down.
  Vector2 imagePosition;
};

/// Draws fades, bars, pictures and lines of text over everything. All cutscenes share it, and an element
/// stays until it is set anew. An element that has a handler is handed over instead, for the game to show its
/// own way.
class CutsceneOverlay : public Behaviour {
 public:
  static void Describe(TypeBuilder<CutsceneOverlay>& type);

  /// The one in the scene, else a new one on the director camera's object.
  static CutsceneOverlay& GetInstance();
  static const OverlayElements& Elements();

  static void SetScreenTexture(Ref<Texture> texture, float fade);
  static void SetLetterbox(float amount);
  static void SetFadeColor(Color color);
  /// One line at the bottom of the screen.
  static void SetText(const std::string& text, Color color);
  static void SetSubtitles(const std::string& text, Color color, float size, TextAnchor anchor,
                           Vector2 offset);
  static void SetImage(Ref<Texture> image, Color color, Vector2 scale, Vector2 position);
  static void ClearAll();

  /// For the letterbox.
  static void AddEventHandler(CutsceneOverlayEventHandler handler);
  static void RemoveEventHandler(const CutsceneOverlayEventHandler& handler);
  static void AddFadeColorHandler(OverlayFadeColorHandler handler);
  static void RemoveFadeColorHandler(const OverlayFadeColorHandler& handler);
  static void AddTextHandler(OverlayTextHandler handler);
  static void RemoveTextHandler(const OverlayTextHandler& handler);
  static void AddSubtitleHandler(OverlaySubtitleHandler handler);
  static void RemoveSubtitleHandler(const OverlaySubtitleHandler& handler);
  static void AddImageHandler(OverlayImageHandler handler);
  static void RemoveImageHandler(const OverlayImageHandler& handler);

  static Event<>& OnStylesCreated();
  static Event<>& OnCleared();
  static Event<>& OnGuiDrawn();

  /// Made anew whenever the overlay is enabled.
  static GUIStyle& TextStyle();
  static GUIStyle& SubtitleStyle();

  /// Pixels above and below a 16:9 frame; negative on a wider screen.
  static float LetterboxBarHeight();
  /// Lines that help to compose a shot. Call it from `OnGuiDrawn`.
  static void DrawThirdsGuide();

  Ref<Font> textFont;
  float textSize = 18;
  Ref<Font> subtitleFont;

 private:
  void Awake() override;
  void OnEnable() override { CreateStyles(); }
  void OnDisable() override;
  void OnGUI() override;

  void CreateStyles();
  static void DrawLetterbox();
  static void DrawImage();
  void DrawText() const;
  static void DrawSubtitles();
};

}  // namespace cutscene

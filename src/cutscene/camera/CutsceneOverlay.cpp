/*
 * Keeps one shared set of picture elements and paints them whenever the GUI is drawn. The static
 * setters pass a value through OfferTo, which either calls the handlers that the game has
 * registered for that element or lets the setter store it. OnGUI later reads the stored elements
 * and paints the visible ones from back to front. Unhandled values are kept for drawing once an
 * overlay exists, so GetInstance has to come before the setters. Enabling the component builds the
 * text styles, and disabling the registered one runs ClearAll.
 */
#include "cutscene/camera/CutsceneOverlay.h"

#include "base/Describe.h"
#include "cutscene/camera/DirectorCamera.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace cutscene {
namespace {

constexpr float kFilmAspect = 16.f / 9;
constexpr Color kBarColor = ColorUtil::Grey(0.05f);
constexpr float kTextBottomMargin = 12;
constexpr float kTextBackdropOpacity = 0.2f;
constexpr Vector2 kSubtitleMargin = {20, 10};
/// From a text to its shadow.
constexpr Vector2 kShadowOffset = {-2, 2};

// Reached through State(). The styles and elements live here and not in the component, so the
// static functions can use them without an overlay object at hand.
struct Overlay {
  Event<const std::string&, Color> textHandlers;
  Event<const std::string&, Color, float, TextAnchor, Vector2> subtitleHandlers;
  Event<Ref<Texture>, Color, Vector2, Vector2> imageHandlers;
  Event<Color> fadeColorHandlers;
  Event<float> letterboxHandlers;
  Event<> stylesCreated;
  Event<> cleared;
  Event<> guiDrawn;

  Ref<CutsceneOverlay> instance;
  GUIStyle textStyle;
  GUIStyle subtitleStyle;
  OverlayElements elements;
};

Overlay& State() { return WorldState<Overlay>(); }

/// The elements, if they are to be stored: nobody has taken the values over, and there is an overlay to draw
/// them.
OverlayElements* OfferTo(const auto& handlers, const auto&... values) {
  // With neither handlers nor an overlay the value is dropped: the caller gets null and stores
  // nothing. After the handlers have run the result is null too, so a value is either handed over
  // or stored, not both.
  if (!handlers) return State().instance ? &State().elements : nullptr;
  handlers(values...);
  return nullptr;
}

Rect WholeScreen() { return {Vector2::Zero(), Screen::Size()}; }
Vector2 ScreenMiddle() { return Vector2(Screen::Width() / 2, Screen::Height() / 2); }
Rect Around(Vector2 center, Vector2 size) { return {center - size / 2, size}; }
Rect Shifted(Rect rect, Vector2 offset) { return {rect.Position() + offset, rect.Size()}; }

// The GUI colour is global and tints whatever is drawn next, so it goes back to white afterwards.
// With the default white texture the tint itself becomes a solid rectangle.
void Paint(Rect rect, Color color, Ref<Texture> texture = Texture2D::White()) {
  GUI::SetColor(color);
  GUI::DrawTexture(rect, texture);
  GUI::SetColor(Color::White());
}

// The size travels inside the text as rich text markup, so DrawText can measure the line at the
// size at which it is painted.
std::string Sized(float size, const std::string& text) {
  return fmt::format("<size={}>{}</size>", size, text);
}

// The shadow is painted first so that the text covers it, and it takes the text's alpha so that
// both fade together.
void PaintShadowedText(Rect rect, const std::string& text, Color color, const GUIStyle& style) {
  GUI::SetColor(Color::Black().WithAlpha(color.a));
  GUI::Label(Shifted(rect, kShadowOffset), text, style);
  GUI::SetColor(color);
  GUI::Label(rect, text, style);
  GUI::SetColor(Color::White());
}

}  // namespace

void CutsceneOverlay::Describe(TypeBuilder<CutsceneOverlay>& type) {
  type.Base<Behaviour>()
      .Field("textFont", &CutsceneOverlay::textFont)
      .Field("textSize", &CutsceneOverlay::textSize)
      .Field("subtitleFont", &CutsceneOverlay::subtitleFont);
}

// The result is kept in the shared state, so the scene is searched again only while that reference
// is empty.
CutsceneOverlay& CutsceneOverlay::GetInstance() {
  Ref<CutsceneOverlay>& instance = State().instance;
  if (!instance) instance = FindObjectOfType<CutsceneOverlay>();
  if (!instance)
    instance = DirectorCamera::GetOrCreateRoot().GetGameObject().GetOrAddComponent<CutsceneOverlay>();
  return *instance;
}

const OverlayElements& CutsceneOverlay::Elements() { return State().elements; }

// This element has no handlers and goes straight to the store. The fade says how far the picture
// has gone: OnGUI paints it with an alpha of 1 - fade, so a fade of 0.25 leaves it at 0.75.
void CutsceneOverlay::SetScreenTexture(Ref<Texture> texture, float fade) {
  if (!State().instance) return;
  State().elements.screenTexture = texture;
  State().elements.screenTextureFade = fade;
}

void CutsceneOverlay::SetLetterbox(float amount) {
  if (OverlayElements* shown = OfferTo(State().letterboxHandlers, amount)) shown->letterbox = amount;
}

void CutsceneOverlay::SetFadeColor(Color color) {
  if (OverlayElements* shown = OfferTo(State().fadeColorHandlers, color)) shown->fadeColor = color;
}

void CutsceneOverlay::SetText(const std::string& text, Color color) {
  if (!State().textHandlers) State().elements.textColor = color;
  if (OverlayElements* shown = OfferTo(State().textHandlers, text, color)) shown->text = text;
}

void CutsceneOverlay::SetSubtitles(const std::string& text, Color color, float size, TextAnchor anchor,
                                   Vector2 offset) {
  if (OverlayElements* shown = OfferTo(State().subtitleHandlers, text, color, size, anchor, offset)) {
    shown->subtitleText = text;
    shown->subtitleColor = color;
    shown->subtitleSize = size;
    shown->subtitleAnchor = anchor;
    shown->subtitleOffset = offset;
  }
}

void CutsceneOverlay::SetImage(Ref<Texture> image, Color color, Vector2 scale, Vector2 position) {
  if (OverlayElements* shown = OfferTo(State().imageHandlers, image, color, scale, position)) {
    shown->image = image;
    shown->imageColor = color;
    shown->imageScale = scale;
    shown->imagePosition = position;
  }
}

// Goes through the setters, so a game that shows an element its own way receives the empty values
// too. OnCleared fires last, when every element has been passed on.
void CutsceneOverlay::ClearAll() {
  SetScreenTexture(nullptr, 0);
  SetLetterbox(0);
  SetFadeColor(Color::Clear());
  SetText({}, Color::Clear());
  SetSubtitles({}, Color::Clear(), 0, TextAnchor::UpperLeft, {});
  SetImage(nullptr, Color::Clear(), {}, {});
  OnCleared()();
}

// While a handler is registered here, SetLetterbox passes the amount on and leaves the stored one
// alone. The other Add methods do the same for their own element.
void CutsceneOverlay::AddEventHandler(CutsceneOverlayEventHandler handler) {
  State().letterboxHandlers += handler;
}
void CutsceneOverlay::RemoveEventHandler(const CutsceneOverlayEventHandler& handler) {
  State().letterboxHandlers -= handler;
}
void CutsceneOverlay::AddFadeColorHandler(OverlayFadeColorHandler handler) {
  State().fadeColorHandlers += handler;
}
void CutsceneOverlay::RemoveFadeColorHandler(const OverlayFadeColorHandler& handler) {
  State().fadeColorHandlers -= handler;
}
void CutsceneOverlay::AddTextHandler(OverlayTextHandler handler) { State().textHandlers += handler; }
void CutsceneOverlay::RemoveTextHandler(const OverlayTextHandler& handler) {
  State().textHandlers -= handler;
}
void CutsceneOverlay::AddSubtitleHandler(OverlaySubtitleHandler handler) {
  State().subtitleHandlers += handler;
}
void CutsceneOverlay::RemoveSubtitleHandler(const OverlaySubtitleHandler& handler) {
  State().subtitleHandlers -= handler;
}
void CutsceneOverlay::AddImageHandler(OverlayImageHandler handler) { State().imageHandlers += handler; }
void CutsceneOverlay::RemoveImageHandler(const OverlayImageHandler& handler) {
  State().imageHandlers -= handler;
}

Event<>& CutsceneOverlay::OnStylesCreated() { return State().stylesCreated; }
Event<>& CutsceneOverlay::OnCleared() { return State().cleared; }
Event<>& CutsceneOverlay::OnGuiDrawn() { return State().guiDrawn; }
GUIStyle& CutsceneOverlay::TextStyle() { return State().textStyle; }
GUIStyle& CutsceneOverlay::SubtitleStyle() { return State().subtitleStyle; }

// The screen's aspect divided by 16:9 is the share of the height that the film frame fills. At
// 1600 by 1200 that is 1.333 / 1.778 = 0.75, so a quarter of 1200 is left over and each bar gets
// 150 pixels.
float CutsceneOverlay::LetterboxBarHeight() {
  const Vector2 screen = Screen::Size();
  return (1 - screen.x / screen.y / kFilmAspect) * screen.y * 0.5f;
}

void CutsceneOverlay::Awake() {
  Ref<CutsceneOverlay>& instance = State().instance;
  // A second overlay removes just its own component, since the object may also carry the director
  // camera. It returns before the reference changes, so the first overlay stays registered.
  if (instance && instance != this) return DestroyImmediate(this);
  instance = this;
}

void CutsceneOverlay::OnDisable() {
  // A duplicate that Awake turns away must not wipe what the registered overlay shows.
  if (State().instance == this) ClearAll();
}

// Assigns whole styles, so earlier changes to them are lost each time the overlay is enabled.
// OnStylesCreated fires once both are filled, which makes it the place to apply such changes
// again.
void CutsceneOverlay::CreateStyles() {
  TextStyle() = {.font = textFont,
                 .alignment = TextAnchor::LowerCenter,
                 .padding = {.left = 10, .right = 10, .top = 2, .bottom = 2},
                 .textColor = Color::White()};
  SubtitleStyle() = {.font = subtitleFont, .textColor = Color::White()};
  OnStylesCreated()();
}

// The order of painting is the order of depth. The fade covers the last shot's picture and the
// bars, while the image and both texts come after it and stay visible on a screen faded to black.
// OnGuiDrawn fires last, so whatever its handlers draw lies on top.
void CutsceneOverlay::OnGUI() {
  const OverlayElements& shown = Elements();
  if (shown.screenTexture)
    Paint(WholeScreen(), Color::White().WithAlpha(1 - shown.screenTextureFade), shown.screenTexture);
  if (shown.letterbox > 0) DrawLetterbox();
  if (shown.fadeColor.a > 0) Paint(WholeScreen(), shown.fadeColor);
  if (shown.imageColor.a > 0 && shown.image) DrawImage();
  if (shown.textColor.a > 0 && !shown.text.empty()) DrawText();
  if (shown.subtitleColor.a > 0 && !shown.subtitleText.empty()) DrawSubtitles();
  OnGuiDrawn()();
}

// The bars slide in from outside the screen while they fade in. With a height of 150 and an amount
// of 0.5 the easing gives 75: the top bar starts at y = -75 and shows its lower half, and the
// bottom bar starts 75 pixels above the lower edge.
void CutsceneOverlay::DrawLetterbox() {
  const float amount = Elements().letterbox;
  const float height = LetterboxBarHeight();
  const float slidIn = height * Easing::Ease(EaseType::QuadInOut, 0.f, 1.f, amount);
  const Vector2 screen = Screen::Size();
  // A screen of 16:9 or wider leaves no room above and below, so there are no bars.
  if (height <= 0) return;
  Paint({0, slidIn - height, screen.x, height}, kBarColor.WithAlpha(amount));
  Paint({0, screen.y - slidIn, screen.x, height}, kBarColor.WithAlpha(amount));
}

void CutsceneOverlay::DrawImage() {
  const OverlayElements& shown = Elements();
  // The scale multiplies the texture's own size on each axis: 200 by 100 at a scale of (2, 1)
  // covers 400 by 100 pixels.
  const Vector2 size = Vector2::Scale(shown.image->Size(), shown.imageScale);
  Paint(Around(ScreenMiddle() + shown.imagePosition, size), shown.imageColor, shown.image);
}

void CutsceneOverlay::DrawText() const {
  const Color color = Elements().textColor;
  const std::string line = Sized(textSize, Elements().text);
  const Vector2 size = TextStyle().CalcSize(line);
  // Around takes a centre, so half the height is subtracted along with the margin. That puts the
  // lower edge 12 pixels above the bottom of the screen, whatever the height of the line.
  const Rect rect = Around({ScreenMiddle().x, Screen::Size().y - size.y / 2 - kTextBottomMargin}, size);
  // The backdrop's opacity follows the text's alpha, so it fades with the text and reaches 0.2 at
  // most.
  Paint(rect, Color::Black().WithAlpha(kTextBackdropOpacity * Clamp01(color.a)));
  PaintShadowedText(rect, line, color, TextStyle());
}

void CutsceneOverlay::DrawSubtitles() {
  const OverlayElements& shown = Elements();
  // One style serves all subtitles, so the anchor is set again before each drawing.
  SubtitleStyle().alignment = shown.subtitleAnchor;
  // GUI coordinates run downwards while the offset has y up, hence the changed sign: an offset of
  // (0, 30) lifts the text by 30 pixels.
  const Rect area = Shifted(RectUtil::Expand(WholeScreen(), -kSubtitleMargin.x, -kSubtitleMargin.y),
                            {shown.subtitleOffset.x, -shown.subtitleOffset.y});
  // This shift cancels the one that the shadow gets. The shadow falls exactly on the area, and the
  // text stands 2 pixels to the right of it and 2 above.
  PaintShadowedText(Shifted(area, -kShadowOffset), Sized(shown.subtitleSize, shown.subtitleText),
                    shown.subtitleColor, SubtitleStyle());
}

void CutsceneOverlay::DrawThirdsGuide() {
  constexpr Color kLineColor = Color::White().WithAlpha(0.5f);
  const Vector2 screen = Screen::Size();
  const Vector2 third(Screen::Width() / 3, Screen::Height() / 3);
  // On a screen of 1920 by 1080 this gives upright lines at x = 640 and 1280 and level ones at y =
  // 360 and 720, each one pixel thick.
  for (const float line : {1.f, 2.f}) {
    Paint({third.x * line, 0, 1, screen.y}, kLineColor);
    Paint({0, third.y * line, screen.x, 1}, kLineColor);
  }
}

}  // namespace cutscene

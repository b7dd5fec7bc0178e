/*
 * Builds the node trees of the presenter panels and wires the parts the controllers need into
 * their fields. The small builders each hang one subtree under the given panel and return handles
 * to its parts; larger ones combine such pieces, bind the clicks or fill a controller's fields.
 * Options, answer slots and keys exist here just as one inactive template each, handed to a pool
 * as its prefab. Child names matter, since later steps look nodes up by them. Footer controls and
 * the TRUE and FALSE buttons start at scale 0 and wait for an animator state to show them.
 */
#include "src/presenters/presenter_layout_parts.h"

#include "src/popups/popup_services.h"
#include "src/presenters/abcd_controller.h"
#include "src/presenters/abcd_image_answer_button.h"
#include "src/presenters/abcd_text_answer_button.h"
#include "src/presenters/answer_keyboard_controller.h"
#include "src/presenters/keyboard_answer_button.h"
#include "src/presenters/keyboard_available_button.h"
#include "src/presenters/true_false_button.h"
#include "src/services/simple_object_pool.h"

namespace marrowlark::presenter_layout {

using namespace style;
using engine::Align;

namespace {

constexpr Color kSlotFace = Color::Hex(0xFFFFFF, 0.16f);
constexpr Color kKeyFace = Color::Hex(0xFFFFFF);
constexpr Color kOptionEdge = Color::Hex(0xFFFFFF);

// A button whose disabled look is its normal look (locked letters stay
// bright; the round's overlay, not the buttons, blocks input).
void KeepLookWhenDisabled(Node n) {
  // Does nothing on a node without a Button, so the call has to come after Clickable.
  if (auto* b = n.button()) b->colors.disabledColor = Color::White();
}

}  // namespace

Node Panel(Node parent, const std::string& name) {
  Node p = parent.Child(name).Stretch(0, 0, 0, kTopBarHeight);
  // Inactive from the start, so nothing built under the panel shows before the driver activates
  // it.
  p->SetActive(false);
  return p;
}

// Nests card, Viewport, Content and QuestionText. CaptionCard finds "CategoryImage" and
// "Viewport/Content" by these names, so a rename here has to be made there too.
QuestionCardParts QuestionCard(Node panel, float fromTop, float height, float fontSize, float minFontSize) {
  Node card = Card(panel, "QuestionScrollView", kCard);
  card.Top(height, fromTop, kMargin).Anim();
  // The scroll area clips; the category mark on the card's edge stays outside it.
  Node viewport = card.Child("Viewport").Stretch(0, 0, 0, 0);
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  // The top inset of 56 clears the category mark: 76 high and centred on the card's edge, it
  // reaches 38 units down into the card.
  Node content = viewport.Child("Content").Stretch(36, 28, 36, 56);
  scroll->content = content;
  Node text = content.Child("QuestionText").Stretch().Label("", fontSize, kTextOnLight, kTextFont);
  text.text()->minFontSize = minFontSize;
  text.text()->lineSpacing = 1.1f;
  text.NoRaycast();
  // The category mark sits on the card's top edge.
  Node badge = card.Child("CategoryImage").Anchors({0.5f, 1}, {0.5f, 1}).At(0, 0).Size(76, 76)
                   .Sprite("circle", kAction).NoRaycast();
  badge.Child("Icon").Stretch(18, 18, 18, 18).Sprite("icon_microphone").NoRaycast();
  return {card, text.text(), badge.image()};
}

// Takes the ordinary question card and adjusts it. The categoryImage it returns still points at
// the mark, which is now inactive.
QuestionCardParts CaptionCard(Node panel, float fromTop, float height, float fontSize, float minFontSize,
                              float textInset) {
  QuestionCardParts card = QuestionCard(panel, fromTop, height, fontSize, minFontSize);
  card.card->Find("CategoryImage")->SetActive(false);
  engine::Object* content = card.card->Find("Viewport/Content");
  // The content is stretched over the viewport, so sizeDelta is relative to it: with a textInset
  // of 20, a card 200 high gets a text area of 180. This replaces the 84 units (28 + 56) that
  // QuestionCard leaves free, and the zero below drops the shift caused by those unequal insets.
  content->rect.sizeDelta.y = -textInset;
  content->rect.anchoredPosition.y = 0;
  return card;
}

PictureParts PictureFrame(Node panel, float fromTop, float height, float width) {
  Node frame = Card(panel, "ImageQuestionPanel", kCard);
  // Offsets count upwards, so a distance from the panel's top enters as a negative y; the pivot at
  // the top edge makes it the frame's upper edge that lands there.
  frame.Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).At(0, -fromTop).Size(width, height).Anim();
  Node holder = frame.Child("Picture").Stretch(16, 16, 16, 16).Sprite("rounded_18", kDarkCard).NoRaycast();
  // A square as high as the holder, which is inset by 16 on both sides: a frame 300 high gives 268
  // x 268. The width plays no part.
  Node image = holder.Child("QuestionImage").AnchorAt(0.5f, 0.5f).Size(height - 32, height - 32).NoRaycast();
  image->AddComponent<engine::Image>()->preserveAspect = true;
  // The Image is added after the NoRaycast in the chain above, so the flag is set on the component
  // itself.
  image.image()->raycastTarget = false;
  return {frame, image.image(), holder};
}

Node PromptBadge(Node panel, const std::string& text, float fromTop) {
  Node badge = panel.Child("QuestionCircle").Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).At(0, -fromTop)
                   .Size(656, 104).Sprite("pill", kHighlight).NoRaycast().Anim();
  badge.Child("Icon").AnchorAt(0, 0.5f).At(60, 0).Size(68, 68).Sprite("circle", kTextOnLight).NoRaycast()
      .Child("Art").Stretch(16, 16, 16, 16).Sprite("icon_question").NoRaycast();
  Node label = badge.Child("Text").Stretch(108, 0, 40, 0).Label(text, 34, kTextOnLight, kHeadingFont);
  // With wrapping off the prompt stays on one line, and its size can go from 34 down to 24 to fit.
  label.text()->minFontSize = 24;
  label.text()->wrap = false;
  label.NoRaycast();
  return badge;
}

// Anchored to the panel's bottom centre. The icon spans 24 to 76 from the left end (centre 50,
// width 52), and the label starts at 84, just clear of it.
Node FooterButton(Node panel, const std::string& name, const std::string& icon, const std::string& label, Color color,
                  float centerX, float width, std::function<void()> onClick) {
  Node b = panel.Child(name).AnchorAt(0.5f, 0).Pivot(0.5f, 0).At(centerX, kFooterFromBottom)
               .Size(width, kFooterHeight).Sprite("pill", color).Anim();
  b.Clickable(std::move(onClick));
  b.Child("Icon").AnchorAt(0, 0.5f).At(50, 0).Size(52, 52).Sprite(icon).NoRaycast();
  Node text = b.Child("Text").Stretch(84, 0, 22, 0).Label(label, kButtonSize, kTextOnDark, kHeadingFont, Align::Left);
  text.text()->wrap = false;
  text.text()->minFontSize = 22;
  text.NoRaycast();
  // Scaling the root hides icon and label with it; a control whose "enlarge" state is not played
  // stays invisible.
  b.Scale(0);
  return b;
}

// Extends the plain footer pill, whose label it finds by the name "Text", with a price tag at the
// right end.
HintParts HintButtonWithPrice(Node panel, float centerX, std::function<void()> onClick) {
  Node b = FooterButton(panel, "HintButton", "icon_hint", "HINT", Color::Hex(0x17ABFF), centerX, 260,
                        std::move(onClick));
  Node text(b->Find("Text"));
  // The right inset grows from 22 to 100 to make room for the price: 84 wide and 14 from the edge,
  // it takes up the last 98 units. At a width of 260 the label keeps 76.
  text.Stretch(84, 0, 100, 0);
  Node price = b.Child("Price").AnchorAt(1, 0.5f).Pivot(1, 0.5f).At(-14, 0).Size(84, 48)
                   .Sprite("pill", Color::Hex(0x000000, 0.22f)).NoRaycast();
  Node icon = price.Child("HintButtonPriceIcon").AnchorAt(0, 0.5f).At(20, 0).Size(30, 30).Sprite("coin").NoRaycast();
  Node label = price.Child("HintButtonPriceText").Stretch(6, 0, 6, 0).Label("FREE", 20, kHighlight, kHeadingFont);
  label.NoRaycast();
  return {b, label.text(), icon};
}

// The hint spans -58 to 138 around the centre and the skip control 148 to 324, which leaves a gap
// of 10 and keeps both inside the panel's half width of 360. The skip control goes out through the
// reference, the hint through the return value.
Node GuessFooter(Node panel, AnswerKeyboardController* keyboard, engine::Object*& skipButton,
                 std::function<void()> afterHint) {
  Node hint = FooterButton(panel, "HintButton", "icon_hint", "HINT", Color::Hex(0x17ABFF), 40, 196,
                           [keyboard, afterHint = std::move(afterHint)] {
                             // The keyboard handles the press first. afterHint is then called
                             // without a check, so it must hold a callable.
                             keyboard->OnClickHint();
                             afterHint();
                           });
  skipButton = FooterButton(panel, "SkipButton", "icon_skip", "SKIP", kWrong, 236, 176,
                            [keyboard] { keyboard->OnClickSkip(); });
  return hint;
}

// The template carries both the option component and its button. Its inner parts are stored in the
// component's fields, and it is switched off before it becomes the prefab, so the template itself
// is never on show.
SimpleObjectPool* OptionPool(Node panel, bool pictures) {
  Node poolNode = panel.Child(pictures ? "ImageOptionPool" : "TextOptionPool").Size(0, 0);
  auto* pool = poolNode->AddComponent<SimpleObjectPool>();
  if (pictures) {
    Node t = poolNode.Child("ABCDImageAnswerButton").Size(200, 200).Sprite("rounded_24", kOptionEdge).Anim();
    // No action yet, but the Button has to exist here because its targetGraphic is set below.
    t.Clickable(nullptr);
    auto* option = t->AddComponent<ABCDImageAnswerButton>();
    // Inset by 6 on each side, the face leaves the root sprite visible as a white edge.
    Node bg = t.Child("ButtonImage").Stretch(6, 6, 6, 6).Sprite("rounded_18", ABCDAnswerButton::kNormalColor).NoRaycast();
    Node pic = bg.Child("Image").Stretch(10, 10, 10, 10).NoRaycast();
    pic->AddComponent<engine::Image>()->preserveAspect = true;
    pic.image()->raycastTarget = false;
    option->ButtonImage = bg.image();
    option->Image = pic.image();
    // The button's state colours go to the face, so the white edge keeps its colour.
    t.button()->targetGraphic = bg.image();
    t->SetActive(false);
    pool->prefab = t;
  } else {
    Node t = poolNode.Child("ABCDTextAnswerButton").Size(300, 120).Sprite("rounded_24", kOptionEdge).Anim();
    t.Clickable(nullptr);
    auto* option = t->AddComponent<ABCDTextAnswerButton>();
    Node bg = t.Child("ButtonImage").Stretch(5, 5, 5, 5).Sprite("rounded_18", ABCDAnswerButton::kNormalColor).NoRaycast();
    Node text = bg.Child("ButtonText").Stretch(16, 6, 16, 6).Label("", 28, kTextOnDark, kTextBoldFont);
    text.text()->minFontSize = 16;
    text.NoRaycast();
    option->ButtonImage = bg.image();
    option->ButtonText = text.text();
    t.button()->targetGraphic = bg.image();
    t->SetActive(false);
    pool->prefab = t;
  }
  return pool;
}

// Two columns need 2 * 300 + 24 = 624 units, within the 672 that side margins of 24 leave of a 720
// wide panel.
Node OptionGrid(Node panel, float fromTop, float height, int columns) {
  Node grid = panel.Child("AnswerButtons").Top(height, fromTop, 24);
  auto* g = grid->AddComponent<engine::GridLayout>();
  g->constraintCount = columns;
  g->spacing = {24, 24};
  g->cellSize = {300, 120};
  return grid;
}

// Fills the controller's pool, grid and control fields. Both click handlers keep the bare ctl
// pointer, so the controller must live as long as the buttons.
void ABCDOptionsAndFooter(Node panel, ABCDController* ctl, bool pictures, float gridTop, float gridHeight) {
  ctl->answerButtonObjectPool = OptionPool(panel, pictures);
  ctl->answerButtonParent = OptionGrid(panel, gridTop, gridHeight, 2);
  HintParts hint = HintButtonWithPrice(panel, 10, [ctl] {
    PlaySound("menu-click");
    ctl->OnClickHint();
  });
  ctl->HintButton = hint.button;
  ctl->HintButtonPriceText = hint.priceText;
  ctl->HintButtonPriceIcon = hint.priceIcon;
  ctl->SkipButton = FooterButton(panel, "SkipButton", "icon_skip", "SKIP", kWrong, 238, 180, [ctl] {
    PlaySound("menu-click");
    ctl->Skip();
  });
}

// Centres at -168 and 168 with a width of 312 give spans of -324 to -12 and 12 to 324, a gap of
// 24. Neither the value nor the right answer is set here; ShowTrueFalseButtons does that for each
// question.
void TrueFalseButtons(Node panel, TrueFalseController* ctl, float fromTop, engine::Object*& trueButton,
                      engine::Object*& falseButton) {
  auto make = [&](const std::string& name, const std::string& label, const std::string& icon, Color color,
                  float x) {
    Node b = panel.Child(name).Anchors({0.5f, 1}, {0.5f, 1}).Pivot(0.5f, 1).At(x, -fromTop).Size(312, 150)
                 .Sprite("rounded_24", color).Anim();
    // Added before Clickable, whose handler captures the component.
    auto* tf = b->AddComponent<TrueFalseButton>();
    tf->trueFalseController = ctl;
    b.Clickable([tf] { tf->HandleClick(); });
    b.Child("Icon").Anchors({0.5f, 1}, {0.5f, 1}).At(0, -44).Size(56, 56).Sprite(icon).NoRaycast();
    b.Child("Text").Bottom(60, 18).Label(label, 40, kTextOnDark, kHeadingFont).NoRaycast();
    b.Scale(0);
    return b.get();
  };
  trueButton = make("TrueButton", "TRUE", "icon_tick", kCorrect, -168);
  falseButton = make("FalseButton", "FALSE", "icon_cross", kWrong, 168);
}

// The controller sits on a root stretched over the panel; everything below is stored in its
// fields, and the caller gets the finished controller.
AnswerKeyboardController* Keyboard(Node panel, float answerTop, float keysTop, float keysHeight) {
  Node root = panel.Child("AnswerKeyboard").Stretch();
  auto* keyboard = root->AddComponent<AnswerKeyboardController>();

  // The answer area: a zero-width strip hanging from the top centre; the
  // keyboard sets its height, one row of 70 per answer row.
  Node answer = root.Child("AnswerArea").AnchorAt(0.5f, 1).Pivot(0.5f, 1).At(0, -answerTop).Size(0, 0);
  keyboard->answerButtonParent = answer;

  // Eight keys a row fill the width exactly: 8 * 76 + 7 * 8 = 664, which is 720 less two margins
  // of 28. Four rows need 328, so a keysHeight of 340 holds them; a fifth would not fit.
  Node keys = root.Child("Keys").Top(keysHeight, keysTop, 28);
  auto* grid = keys->AddComponent<engine::GridLayout>();
  grid->cellSize = {76, 76};
  grid->spacing = {8, 8};
  grid->constraintCount = 8;
  keyboard->availableButtonParent = keys;

  // Slot template: the face takes the taps and plays the slot's states.
  Node slotPool = root.Child("AnswerSlotPool").Size(0, 0);
  auto* slots = slotPool->AddComponent<SimpleObjectPool>();
  Node slot = slotPool.Child("KeyboardAnswerButton").AnchorAt(0.5f, 1).Size(60, 60);
  auto* slotCtl = slot->AddComponent<KeyboardAnswerButton>();
  // The animator is on the face, not on the slot, so its states leave the slot's own place in the
  // answer row alone.
  Node face = slot.Child("Button").AnchorAt(0.5f, 0.5f).Size(60, 60).Sprite("rounded_12", kSlotFace).Anim();
  face.Clickable(nullptr);
  KeepLookWhenDisabled(face);
  Node letter = face.Child("ButtonText").Stretch().Label("", 40, kTextOnDark, kHeadingFont);
  letter.text()->wrap = false;
  letter.NoRaycast();
  slotCtl->Button = face;
  slotCtl->ButtonText = letter.text();
  slot->SetActive(false);
  slots->prefab = slot;
  keyboard->answerButtonObjectPool = slots;

  // Key template.
  Node keyPool = root.Child("KeyPool").Size(0, 0);
  auto* keyItems = keyPool->AddComponent<SimpleObjectPool>();
  // Unlike the slot, a key is its own button and animator, and it keeps the default disabled look.
  Node key = keyPool.Child("KeyboardAvailableButton").Size(76, 76).Sprite("rounded_12", kKeyFace).Anim();
  key.Clickable(nullptr);
  auto* keyCtl = key->AddComponent<KeyboardAvailableButton>();
  Node keyText = key.Child("Text").Stretch().Label("", 40, kTextOnLight, kHeadingFont);
  keyText.text()->wrap = false;
  keyText.NoRaycast();
  keyCtl->buttonText = keyText.text();
  key->SetActive(false);
  keyItems->prefab = key;
  keyboard->availableButtonObjectPool = keyItems;
  return keyboard;
}

}  // namespace marrowlark::presenter_layout

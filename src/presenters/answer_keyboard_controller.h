// The letter keyboard of typed answers: one slot per character of the
// expected answer in centred rows, and a shuffled set of keys holding the
// answer's letters plus random fillers. Also the two hints (remove useless
// letters, fill in letters), the skip confirmation and the picture levels'
// browsing buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/content/game_mode.h"
#include "src/content/question.h"

namespace marrowlark {

class SimpleObjectPool;
class GuessController;
class KeyboardAnswerButton;
class KeyboardAvailableButton;

class AnswerKeyboardController : public engine::Behaviour<AnswerKeyboardController> {
 public:
  static constexpr const char* kFillerLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  static constexpr float kRowHeight = 70;
  static constexpr float kCorrectStep = 0.05f;
  static constexpr int kMaxRemovedPerHint = 3;
  // Room kept free at each side of the answer area.
  static constexpr float kAnswerMargin = 24;

  SimpleObjectPool* answerButtonObjectPool = nullptr;
  SimpleObjectPool* availableButtonObjectPool = nullptr;
  engine::Object* answerButtonParent = nullptr;
  engine::Object* availableButtonParent = nullptr;

  void Setup(const Question& question, bool isCompleted);
  void SetGuessController(GuessController* gc) { guessController = gc; }
  void SetGameMode(GameMode mode) { gameMode = mode; }
  GuessController* GetGuessController() const { return guessController; }

  bool TryToFillNextAnswerButton(KeyboardAvailableButton* key);
  bool IsAnswerComplete() const;
  void CheckAnswer(bool canBeWrong = true);
  engine::Routine Correct();
  void Wrong();
  void ResetKeyboard();

  void OnClickHint();
  void ShowUseHintPopup();
  void OnClickHintRemoveUseless();
  void OnClickHintFillIn();
  void OnClickSkip();
  void ShowSkipPopup();
  void OnClickNext();
  void OnClickPrevious();
  void OnClickReset();
  void ShowNoCoinsPopup();

  void HideAllElements();
  void HideAvailableButtons();
  void ClearAnswerButtons();
  void ClearAvailableButtons();

  std::string GetShuffledString(const std::string& input);

  // A candidate of the remove-useless hint: a slot showing a letter the
  // answer has no room for, or a pressable key whose letter is surplus.
  struct RemovalCandidate {
    enum class Kind { Answer, Available } kind;
    engine::Object* object;
  };
  std::vector<RemovalCandidate> GetButtonsToRemove() const;
  void RemoveSomeUselessLetters(std::vector<RemovalCandidate> candidates);
  void FillInSomeLetters();

  KeyboardAvailableButton* GetAvailableButtonForChar(char c) const;
  KeyboardAnswerButton* GetWrongAnswerButtonForChar(char c, const std::string& answer) const;
  bool IsAnswerButtonEmpty(const KeyboardAnswerButton* slot) const;
  bool IsAnswerButtonWrong(const KeyboardAnswerButton* slot, const std::string& answer) const;

  // The number of letters the fill-in hint locks for an answer of n letters.
  static int FillInCount(int n);
  // The number of keys for n answer characters.
  static int KeyCount(int n);

  // Reading the board.
  bool IsCompleted() const { return isCompleted; }
  GameMode GetGameMode() const { return gameMode; }
  const Question* GetQuestion() const { return question; }
  const std::vector<engine::Object*>& AllAnswerButtonObjects() const { return allAnswerButtonObjects; }
  const std::vector<engine::Object*>& AnswerButtonObjects() const { return answerButtonObjects; }
  const std::vector<engine::Object*>& AvailableButtonObjects() const { return availableButtonObjects; }
  // The text the slots show, as CheckAnswer assembles it.
  std::string TypedAnswer() const;
  // The upper-cased answer, and the same without blanks and line breaks.
  std::string ExpectedAnswer() const;
  std::string AnswerLetters() const;
  float SlotSize() const { return slotSize; }
  int SlotFontSize() const { return slotFontSize; }

  // Desktop keys: a letter types as a tap on the first pressable key with
  // that letter, Backspace takes back the last placed letter.
  void Update(float dt) override;
  void RemapReferences(const engine::CloneMap& m) override;

 private:
  void SetupAnswerButtons(const Question& question, bool isCompleted);
  void SetupAvailableButtons(const Question& question, bool isCompleted);
  static KeyboardAnswerButton* Slot(engine::Object* o);
  static KeyboardAvailableButton* Key(engine::Object* o);

  GuessController* guessController = nullptr;
  std::vector<engine::Object*> allAnswerButtonObjects;
  std::vector<engine::Object*> answerButtonObjects;
  std::vector<engine::Object*> availableButtonObjects;
  const Question* question = nullptr;
  bool isCompleted = false;
  GameMode gameMode = GameMode::MIXED_ROUND;
  float slotSize = 60;
  int slotFontSize = 40;
};

}  // namespace marrowlark

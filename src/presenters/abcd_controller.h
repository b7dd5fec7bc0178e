// Base of the multiple-choice presenters: shows the question card, lays out
// two to six options, reveals them one by one, runs the remove-a-wrong-option
// hint and the skip, and plays the verdict sequence.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "src/content/question.h"
#include "src/presenters/controller.h"

namespace marrowlark {

class SimpleObjectPool;
class ABCDAnswerButton;
class ShopController;

class ABCDController : public Controller {
 public:
  enum class HintStatus { USED, USED_LAST, UNKNOWN };

  static constexpr float kRevealStep = 0.1f;       // between two options
  static constexpr float kContextDelay = 0.5f;     // hint and skip after the options
  static constexpr float kCorrectDelay = 0.5f;
  static constexpr float kWrongDelay = 0.6f;

  SimpleObjectPool* answerButtonObjectPool = nullptr;
  engine::Object* answerButtonParent = nullptr;  // carries an engine::GridLayout
  engine::Object* HintButton = nullptr;
  engine::Text* HintButtonPriceText = nullptr;
  engine::Object* HintButtonPriceIcon = nullptr;
  engine::Text* QuestionText = nullptr;
  engine::Object* QuestionScrollView = nullptr;
  marrowlark::ShopController* ShopController = nullptr;

  // Puts the question's text on the card and fades the card in.
  void ShowQuestionText(const Question& question);
  void ShowAnswers(const Question& question);
  engine::Routine ShowAnswerButton(engine::Object* button, int index);
  void HideAnswerButton(engine::Object* button);
  void ClearAnswerButtons();
  void ShowContextButtons();
  engine::Routine GameControllerAnswer(bool correct);
  HintStatus UseHint();

  // The verdict sounds, then the round hears the verdict after a pause.
  void Correct() override;
  void Wrong() override;
  void UpdatePrices() override;
  // Shrinks the options still shown and the controls, fades the card out.
  void HideAllElements() override;
  void Skip() override;
  // The not-enough-coins popup; its GET MORE opens the shop.
  void ShowNoCoinsPopup();

  // The hint control: removes a wrong option, counts a used hint whatever
  // came of it, and shrinks the control after the second removal.
  void OnClickHint();

  // Creation hook of the family: nothing.
  void Awake() override {}
  // Desktop keys 1-6 press the options.
  void Update(float dt) override;

  const std::vector<engine::Object*>& AnswerButtonObjects() const { return answerButtonObjects; }
  const std::vector<engine::Object*>& HiddenButtons() const { return hiddenButtons; }
  ABCDAnswerButton* CorrectButton() const { return correctButton; }

  void RemapReferences(const engine::CloneMap& m) override;

 protected:
  // The question's own elements fade last: the question card (and, for a
  // picture question, the picture before it).
  virtual void FadeOutQuestion();
  std::vector<engine::Object*> answerButtonObjects;
  ABCDAnswerButton* correctButton = nullptr;

 private:
  std::vector<engine::Object*> hiddenButtons;
};

}  // namespace marrowlark

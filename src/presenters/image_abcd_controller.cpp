#include "src/presenters/image_abcd_controller.h"

#include "src/content/game_data_manager.h"

namespace marrowlark {

void ImageABCDController::ShowQuestion(const Question& question, bool repeat) {
  UpdatePrices();
  if (!repeat) {
    GameDataManager* data = GameDataManager::Instance;
    if (previousQuestion && data) data->UnloadTexture(ToText(Lookup(previousQuestion->properties, "image")));
    std::string image = ToText(Lookup(question.properties, "image"));
    ShowQuestionPicture(QuestionImage, data ? data->LoadTexture(image) : nullptr);
  }
  if (QuestionText) QuestionText->text = ToText(Lookup(question.properties, "question"));
  PlayState(ImageQuestionPanel, "fade-in");
  PlayState(QuestionScrollView, "fade-in");
  ShowAnswers(question);
  previousQuestion = &question;
}

void ImageABCDController::Correct() {
  Controller::Correct();
  StartRoutine(GameControllerAnswer(true));
}

void ImageABCDController::Wrong() {
  Controller::Wrong();
  StartRoutine(GameControllerAnswer(false));
}

void ImageABCDController::HideAllElements() {
  ABCDController::HideAllElements();
  PlayState(ImageQuestionPanel, "fade-out");
  PlayState(QuestionScrollView, "fade-out");
}

void ImageABCDController::RemapReferences(const engine::CloneMap& m) {
  ABCDController::RemapReferences(m);
  m(QuestionText);
  m(QuestionScrollView);
  m(QuestionImage);
  m(ImageQuestionPanel);
}

}  // namespace marrowlark

// "MenuScene": the title screen, the category choice and the fixed level
// list over the menu background, then the settings panel, the shop and the
// popup window with the rate prompt (drawn in that order, later on top).
#include "engine/builder.h"
#include "src/menu/category_choice_controller.h"
#include "src/menu/fixed_level_choice_controller.h"
#include "src/menu/main_menu_controller.h"
#include "src/menu/menu_layouts.h"
#include "src/popups/popup_interface_controller.h"
#include "src/popups/popup_layouts.h"
#include "src/popups/settings_panel_controller.h"
#include "src/popups/shop_controller.h"
#include "src/services/service_objects.h"

namespace marrowlark {

namespace {

void BuildMenuScene(engine::App&, engine::Object& root) {
  engine::ui::Node canvas(root);
  BuildServiceObjects(canvas);

  BuildMenuBackground(canvas);
  MainMenuController* mainMenu = BuildMainMenu(canvas);
  CategoryChoiceController* categoryChoice = BuildCategoryChoice(canvas);
  FixedLevelChoiceController* fixedLevelChoice = BuildFixedLevelChoice(canvas);

  SettingsPanelController* settings = BuildSettingsPanel(canvas);
  BuildSettingsButton(mainMenu->MainMenu, settings);
  ShopController* shop = BuildShop(canvas);
  settings->ShopController = shop;
  PopupInterfaceController* popup = BuildPopupWindow(canvas);
  RatePopupController* ratePopup = BuildRatePopup(popup);

  engine::Object* mainMenuObject = mainMenu->MainMenu;
  engine::Object* categoryChoiceObject = categoryChoice->CategoryChoice;
  engine::Object* fixedLevelChoiceObject = fixedLevelChoice->FixedLevelChoice;

  mainMenu->CategoryChoice = categoryChoiceObject;
  mainMenu->FixedLevelChoice = fixedLevelChoiceObject;
  mainMenu->Shop = &shop->object();
  mainMenu->ratePopupController = ratePopup;

  categoryChoice->MainMenu = mainMenuObject;
  categoryChoice->FixedLevelChoice = fixedLevelChoiceObject;

  fixedLevelChoice->MainMenu = mainMenuObject;
  fixedLevelChoice->CategoryChoice = categoryChoiceObject;
  fixedLevelChoice->ShopController = shop;
}

}  // namespace

void RegisterMenuScene(engine::App& app) { app.RegisterScene("MenuScene", BuildMenuScene); }

}  // namespace marrowlark

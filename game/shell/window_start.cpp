/*
 * Runs the title screen: entry animation, pictures by language, the sound and shop buttons, and
 * the handover to the game. Start begins a chain in which each animation launches the next when it
 * completes. Btn_Start leads to StartGame, which sets up the case data and lets InitPanel change
 * the screen and destroy this window. Tweens and delayed routines can outlast the window, so their
 * callbacks test a Ref and OnDestroy stops the repeating ones. DeveloperBuild is the switch for
 * test handlers such as Btn_DebugTest and Btn_ClearData.
 */
#include "game/shell/window_start.h"

#include <cstdlib>

#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/timing/delay_call_action.h"
#include "core/zelkor_tools_time.h"
#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/init_panel.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_store.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/mission_name.h"
#include "sdk/ad_manager.h"
#include "sdk/game_analysis.h"
#include "services/authentication_flow.h"

ZK_REGISTER_COMPONENT(Window_Start);

namespace {

void ChangeImageSprite(const char* abName, engine::Image* image, const char* spriteName) {
  // Checked before the bundle is touched, so no sprite is loaded for a missing image.
  if (!image) {
    engine::Debug::LogError("srcImage is null");
    return;
  }
  image->set_sprite(AssetBundleManager::Instance().LoadAsset<engine::Sprite>(abName, spriteName));
}

// Switches the whole object that owns the component, not just the component; null is ignored.
void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void Window_Start::Bind(engine::TypeBuilder<Window_Start>& b) {
  // The layout's handler name Btn_ClearLvData is bound to Btn_ClearLvDataDev, not to the static
  // Btn_ClearLvData, which takes an index and a flag.
  b.Field("m_SoundImage", &Window_Start::m_SoundImage)
      .Field("m_SoundSprites", &Window_Start::m_SoundSprites)
      .Field("m_StartImage", &Window_Start::m_StartImage)
      .Field("m_NameImage", &Window_Start::m_NameImage)
      .Field("m_CarImage", &Window_Start::m_CarImage)
      .Field("m_BtnGroup", &Window_Start::m_BtnGroup)
      .Field("m_FloatingImage", &Window_Start::m_FloatingImage)
      .Field("m_RedLightImg", &Window_Start::m_RedLightImg)
      .Field("m_GreenLightImg", &Window_Start::m_GreenLightImg)
      .Field("m_GameNameImg", &Window_Start::m_GameNameImg)
      .Field("m_GameNameImg2", &Window_Start::m_GameNameImg2)
      .Field("m_StartImg", &Window_Start::m_StartImg)
      .Field("m_Loadicon", &Window_Start::m_Loadicon)
      .Field("m_DebugText", &Window_Start::m_DebugText)
      .Field("m_ClearBtn", &Window_Start::m_ClearBtn)
      .Field("m_DebugBtn", &Window_Start::m_DebugBtn)
      .Field("m_inputField", &Window_Start::m_inputField)
      .Field("m_HardCoreText", &Window_Start::m_HardCoreText)
      .Field("m_NormalText", &Window_Start::m_NormalText)
      .Handler("Btn_Start", &Window_Start::Btn_Start)
      .Handler("Btn_SoundClick", &Window_Start::Btn_SoundClick)
      .Handler("Btn_Shop", &Window_Start::Btn_Shop)
      .Handler("Btn_Link", &Window_Start::Btn_Link)
      .Handler("Btn_MoreGame", &Window_Start::Btn_MoreGame)
      .Handler("Btn_MissionDataDelete", &Window_Start::Btn_MissionDataDelete)
      .Handler("Btn_OpenDebug", &Window_Start::Btn_OpenDebug)
      .Handler("Btn_DebugTest", &Window_Start::Btn_DebugTest)
      .Handler("Btn_ClearLvData", &Window_Start::Btn_ClearLvDataDev)
      .Handler("Btn_StartLvByID", &Window_Start::Btn_StartLvByID)
      .Handler("Btn_ResetBuy", &Window_Start::Btn_ResetBuy)
      .Handler("Btn_ClearData", &Window_Start::Btn_ClearData)
      .Handler("Btn_ShowInterAd", &Window_Start::Btn_ShowInterAd)
      .Handler("Btn_OpenAge", &Window_Start::Btn_OpenAge)
      .Handler("Btn_OppoLeisureSubject", &Window_Start::Btn_OppoLeisureSubject);
}

bool Window_Start::BuiltAsDeveloperBuild() {
#ifdef ZK_DEVELOPER_BUILD
  return true;
#else
  return false;
#endif
}

// Returns a reference, so the value taken from the build is only the start value and can be
// changed while the game runs.
bool& Window_Start::DeveloperBuild() {
  static bool developer = BuiltAsDeveloperBuild();
  return developer;
}

Window_Start* Window_Start::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Start>(WindowName::Window_Start);
}

void Window_Start::Awake() {
  // Opaque black from the first frame; Start fades it away. The canvas switched on below is
  // switched off again in StartGame.
  if (m_FloatingImage) m_FloatingImage->set_color({0, 0, 0, 1});
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_SonwCanvas) root->m_SonwCanvas->gameObject()->SetActive(true);
}

void Window_Start::Start() {
  // Width 0 with the height kept, so that ShowStartImage can unroll the picture sideways.
  if (m_StartImage) m_StartImage->set_sizeDelta({0, m_StartImage->sizeDelta().y});
  if (m_BtnGroup) m_BtnGroup->alpha = 0;

  if (m_NameImage) {
    // The callbacks hold the image itself rather than the window, and test it each time they fire.
    engine::Ref<engine::Image> name = m_NameImage;
    auto seq = engine::DOTween::Sequence();
    // Each pair is the second at which the image goes dark and the second at which it returns:
    // {2.0, 2.1} is a blink of 0.1 s, {4.5, 4.9} the longest at 0.4 s.
    const double changes[][2] = {{2.0, 2.1}, {2.4, 2.5}, {2.6, 2.7},
                                 {4.5, 4.9}, {5.4, 5.5}, {5.6, 5.7}};
    for (auto& c : changes) {
      seq->InsertCallback(c[0], [name] {
        if (name) name->set_alpha(0);
      });
      seq->InsertCallback(c[1], [name] {
        if (name) name->set_alpha(1);
      });
    }
    // Loops without end, so it is kept in m_FlickerTweener for OnDestroy to kill.
    seq->SetLoops(-1, engine::LoopType::Restart);
    m_FlickerTweener = seq;
  }

  engine::Ref<Window_Start> self(this);
  if (m_FloatingImage) {
    // First link of the entry chain: 0.7 s fade, 0.5 s for the car, 0.5 s to widen the start
    // picture and 0.5 s to fade in the buttons, about 2.2 s in all.
    engine::DOFade(m_FloatingImage.get(), 0, 0.7)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self] {
          if (!self) return;
          SoundManager::Instance()->PlayEffect("stopcar_e");
          // Without a car the chain skips that step, so the start picture and the buttons still
          // appear.
          if (!self->m_CarImage) return self->ShowStartImage();
          engine::DOAnchorPosX(engine::RectTransform::Of(self->m_CarImage->gameObject()), 475, 0.5)
              ->SetEase(engine::Ease::OutExpo)
              ->OnComplete([self] {
                if (self) self->ShowStartImage();
              });
        });
  }
  ShowTrafficLight();

  int language = GameDataManager::Language();
  // English is the fallback, so language 2 of the settings cycle uses these names. Language 1
  // replaces all three, language 6 the title and its light.
  const char* title = "start_title_en";
  const char* light = "start_titlelight_en";
  const char* button = "start_btn_en";
  if (language == 1) {
    title = "start_title_cn";
    light = "start_titlelight_cn";
    button = "start_btn_cn";
  } else if (language == 6) {
    title = "start_title_jp";
    light = "start_titlelight_jp";
  }
  ChangeImageSprite("commtex", m_GameNameImg.get(), title);
  ChangeImageSprite("commtex", m_GameNameImg2.get(), light);
  ChangeImageSprite("commtex", m_StartImg.get(), button);

  WindowManager::Instance()->DestroyWindow(WindowName::LogoTransition);
  GameAnalysis::SetUserLevel(1);

  if (m_ClearBtn) {
    // Transparent for now; ShowStartImage fades it in together with the button group.
    if (auto* img = m_ClearBtn->GetComponent<engine::Image>()) img->set_alpha(0);
    // The object is active only when LastMission is above 0, so a player still at mission 0 does
    // not see it.
    m_ClearBtn->SetActive(GameDataManager::LastMission() > 0);
  }
  if (UIRoot* root = UIRoot::Instance())
    if (root->IsPad) root->ShowPadBorad();

  // Hard-core channels show the notice text in place of the normal one and have no button group.
  bool hardCore = Z_SDK::Tools::IsHardCore();
  SetShown(m_HardCoreText.get(), hardCore);
  SetShown(m_NormalText.get(), !hardCore);
  if (m_BtnGroup) m_BtnGroup->gameObject()->SetActive(!hardCore);
  if (hardCore && m_HardCoreText) {
    GameManager* gm = GameManager::Instance();
    // A missing GameManager counts as not checked and gives the second wording.
    std::string third = gm && gm->IsHardCoreCheck
                            ? "著作权人：Zelkor Games  软著登记号：2020SR0000000"
                            : "著作权人：Zelkor Games  出版单位待审核";
    m_HardCoreText->set_text(
        "抵制不良游戏，拒绝盗版游戏  注意自我保护，谨防受骗上当\n"
        "适度游戏益脑，沉迷游戏伤身  合理安排时间，享受健康生活\n" +
        third);
  }
}

void Window_Start::OnDestroy() {
  // Both tweens repeat without end and would otherwise go on running after the window is gone.
  if (m_FlickerTweener) m_FlickerTweener->Kill();
  if (tweener) tweener->Kill();
  if (DelayCallAction* d = DelayCallAction::Instance()) {
    // The key must be built exactly as in AddRoutine: the routine's name followed by this window's
    // address.
    d->RemoveRoutine("ShowTrafficLight" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    d->RemoveRoutine("ShowNotNetWorkTip" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  }
}

void Window_Start::ShowStartImage() {
  // The music starts even when there is no start picture to animate.
  SoundManager::Instance()->PlayBGMAsync("Home_s", true);
  if (!m_StartImage) return;
  engine::Ref<Window_Start> self(this);
  // Only the width grows, from the 0 set in Start to 1386. The buttons wait for the end of this
  // step.
  engine::DOSizeDelta(m_StartImage.get(), {1386, m_StartImage->sizeDelta().y}, 0.5)
      ->OnComplete([self] {
        if (!self) return;
        if (self->m_BtnGroup) engine::DOFade(self->m_BtnGroup.get(), 1, 0.5);
        if (self->m_ClearBtn)
          if (auto* img = self->m_ClearBtn->GetComponent<engine::Image>())
            engine::DOFade(img, 1, 0.5);
      });
}

void Window_Start::ShowTrafficLight() {
  // The flag picks the lamp and is then flipped for the next call: false shows green and leaves
  // true, so five seconds later red is shown.
  SetShown(m_GreenLightImg.get(), !TrafficLightShow);
  SetShown(m_RedLightImg.get(), TrafficLightShow);
  TrafficLightShow = !TrafficLightShow;
  engine::Ref<Window_Start> self(this);
  // Each call arms the next one. The window's address in the key keeps the routines of two windows
  // apart and lets OnDestroy remove the right one.
  if (DelayCallAction* d = DelayCallAction::Instance())
    d->AddRoutine("ShowTrafficLight" + std::to_string(reinterpret_cast<uintptr_t>(this)),
                  [](engine::Ref<Window_Start> self) -> engine::Routine {
                    // The Ref comes in as a parameter because parameters are copied into the
                    // coroutine frame. A capture would live in the lambda object, which is gone
                    // long before the wait ends.
                    co_await engine::WaitSeconds(5);
                    if (self) self->ShowTrafficLight();
                  }(self));
}

void Window_Start::Update() {
  GameManager* gm = GameManager::Instance();
  // Ends the wait begun in ShowNotNetWorkTip once the server time has arrived. The flag is cleared
  // before StartGame, so the game is started once and the pending retry finds nothing to do.
  if (m_WaitHttp && gm && gm->IsGetServerTime) {
    m_WaitHttp = false;
    StartGame();
  }
}

void Window_Start::Btn_Start() {
  SoundManager::Instance()->PlayEffect("button");
  bool reachable =
      engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  // A missing network stops the start only outside the hard-core channels; those may play offline.
  if (!Z_SDK::Tools::IsHardCore() && !reachable) {
    GameAnalysis::NetWorkError();
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowNoNetWork(nullptr);
    return;
  }
  // A trusted time is not waited for: the first case applies the first-install
  // values on the device clock, and the game clocks read it until the trusted
  // time arrives.
  StartGame();
}

void Window_Start::ShowNotNetWorkTip() {
  GameAnalysis::ConnectError();
  engine::Ref<Window_Start> self(this);
  Window_CW* box = Window_CW::OpenWindow();
  if (!box) return;
  // The callback begins another wait: Update starts the game if the time arrives within 10
  // seconds, otherwise the routine calls this method again and the message returns.
  box->ShowConntSeverError([self] {
    if (!self) return;
    self->m_WaitHttp = true;
    self->ShowLoading();
    if (DelayCallAction* d = DelayCallAction::Instance())
      d->AddRoutine("ShowNotNetWorkTip" + std::to_string(reinterpret_cast<uintptr_t>(self.get())),
                    [](engine::Ref<Window_Start> self) -> engine::Routine {
                      co_await engine::WaitSeconds(10);
                      // m_WaitHttp is false by now if Update has started the game, and then no
                      // message may appear.
                      if (self && self->m_WaitHttp) self->ShowNotNetWorkTip();
                    }(self));
  });
}

void Window_Start::ShowLoading() {
  // The faded cover catches the taps while loading, so no button beneath it can be pressed.
  // StartGame lets them through again.
  if (m_FloatingImage) m_FloatingImage->raycastTarget = true;
  SetShown(m_Loadicon.get(), true);
  // The rotation is made once, a full turn per second, and then reused: StartGame pauses it and a
  // later call resumes it. SetAutoKill(false) keeps it available for that.
  if (!tweener && m_Loadicon)
    tweener = engine::DOLocalRotate(m_Loadicon->gameObject()->transform(), {0, 0, -360}, 1,
                                    engine::RotateMode::LocalAxisAdd)
                  ->SetEase(engine::Ease::Linear)
                  ->SetLoops(-1)
                  ->SetAutoKill(false);
  else if (tweener)
    tweener->Play();
}

void Window_Start::StartGame() {
  GameAnalysis::ConnectOK();
  // Undoes ShowLoading; harmless when no loading was shown.
  if (m_FloatingImage) m_FloatingImage->raycastTarget = false;
  SetShown(m_Loadicon.get(), false);
  if (tweener) tweener->Pause();
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_SonwCanvas) root->m_SonwCanvas->gameObject()->SetActive(false);
  if (m_CarImage)
    engine::DOAnchorPosX(engine::RectTransform::Of(m_CarImage->gameObject()), 320, 0.5)
        ->SetEase(engine::Ease::InExpo);
  // Done before ShowPanel, so the case data is set up by the time the panel's callback reads the
  // narrative state.
  GameDataManager::InitMissinData(11);
  InitPanel* ip = InitPanel::Instance();
  // Without the panel nothing can change the screen, so the window stays and the log tells why.
  if (!ip) {
    engine::Debug::LogError("StartGame: no InitPanel in the scene");
    return;
  }
  // The callback destroys this very window, so it captures nothing and works through the
  // singletons only.
  ip->ShowPanel(
      [] {
        if (UIRoot* root = UIRoot::Instance()) {
          root->SetUIClipMaskEnabled(!root->m_IsShowAllImage);
          // The clip mask stays on until the narrative is done. The state is read when the
          // callback runs, not at the tap.
          if (root->m_GameClipMask)
            root->m_GameClipMask->set_enabled(!GameDataManager::IsNarrativeOk());
        }
        WindowManager::Instance()->DestroyWindow(WindowName::Window_Start);
      },
      "");
}

void Window_Start::Btn_SoundClick() {
  SoundManager::Instance()->PlayEffect("button");
  // Sprite 0 stands for sound on and 1 for sound off. An index beyond the list gives null instead
  // of reading past its end.
  auto sprite = [this](size_t i) {
    return i < m_SoundSprites.size() ? m_SoundSprites[i] : nullptr;
  };
  if (GameDataManager::IsOpenSound()) {
    if (m_SoundImage) m_SoundImage->set_sprite(sprite(1));
    GameDataManager::set_IsOpenSound(false);
    SoundManager::Instance()->PauseBGM();
  } else {
    if (m_SoundImage) m_SoundImage->set_sprite(sprite(0));
    GameDataManager::set_IsOpenSound(true);
    SoundManager::Instance()->PlayBGM();
  }
}

void Window_Start::Btn_Shop() {
  SoundManager::Instance()->PlayClick();
  if (Window_Store* store = Window_Store::OpenWindow()) store->OpenType(2);
}

void Window_Start::Btn_Link() {
  SoundManager::Instance()->PlayClick();
  WindowManager::Instance()->OpenWindow(WindowName::Window_Link);
}

void Window_Start::Btn_MoreGame() {
  SoundManager::Instance()->PlayClick();
  // The hook is optional; when it is not set, the tap is only logged.
  if (Investigation().OpenMoreGame)
    Investigation().OpenMoreGame();
  else
    engine::Debug::Log("Btn_MoreGame: no store page in this build");
}

void Window_Start::Btn_MissionDataDelete() {
  // Two yes answers in a row delete the current case; a no ends it.
  Window_CW* box = Window_CW::OpenWindow();
  // If either box cannot be opened, the chain ends and nothing is deleted.
  if (!box) return;
  box->ShowMissionDataDelete([] {
    Window_CW* second = Window_CW::OpenWindow();
    if (!second) return;
    // Btn_ClearLvData counts cases from 1 because 0 means all of them. With LastMission at 3 it
    // gets 4 and deletes the files of MissionNameText(3). The false keeps the tips and the case's
    // unlock setting.
    second->ShowMissionDataDelete2(
        [] { Btn_ClearLvData(GameDataManager::LastMission() + 1, false); });
  });
}

void Window_Start::Btn_OpenDebug() {
  if (!DeveloperBuild()) return;
  // The fiftieth tap shows the debug button and restarts the count. The taps are not timed, so
  // pauses between them do not matter.
  if (++touchCount1 >= 50) {
    touchCount1 = 0;
    if (m_DebugBtn) m_DebugBtn->SetActive(true);
  }
}

void Window_Start::Btn_DebugTest() {
  if (!DeveloperBuild()) return;
  // Flips the mode; the label here and the one in the UI root then follow the new value.
  GameDataManager::IsDebugTest = !GameDataManager::IsDebugTest;
  if (m_DebugText)
    m_DebugText->set_text(GameDataManager::IsDebugTest ? "调试模式已开启" : "调试模式已关闭");
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_DebugText) root->m_DebugText->gameObject()->SetActive(GameDataManager::IsDebugTest);
}

void Window_Start::Btn_StartLvByID() {
  if (!DeveloperBuild() || !m_inputField) return;
  const std::string& text = m_inputField->text();
  char* end = nullptr;
  long n = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number from 0 to 9: "7" passes, "7a" stops at the letter and "12" is
  // out of range. The empty text needs its own test, since strtol leaves end at the terminator
  // there too.
  if (text.empty() || *end != '\0' || n < 0 || n > 9) return;
  GameDataManager::set_LastMission(static_cast<int>(n));
  StartGame();
}

void Window_Start::Btn_ResetBuy() {
  if (!DeveloperBuild()) return;
  if (UIRoot* root = UIRoot::Instance())
    root->ShowRightBottomText("10秒后会自动退出程序,请不要操作了!");
  // The ten seconds give time to read the message. The action captures nothing, so it does not
  // need this window to be alive.
  if (DelayCallAction* d = DelayCallAction::Instance())
    d->DelayAction(10, [] {
      // Index 0 clears all the cases and must finish before Quit.
      Btn_ClearLvData(0, true);
      engine::Application::Quit();
    });
}

void Window_Start::Btn_ClearData() {
  if (!DeveloperBuild()) return;
  for (const char* file : {"TipConsume", "Guide", "SayChatData", "Setting"})
    FileManager::DeleteFile(file);
  // Ten cases with six files each: the bare mission name and the name with each of the five
  // suffixes.
  for (int i = 0; i < 10; ++i)
    for (const char* suffix : {"", "Role", "Clues", "GuessData", "GuessMapData", "Reasons"})
      FileManager::DeleteFile(MissionNameText(i) + suffix);
  // Must follow the deletion of "Setting", because the check below takes a SaveInstallTime that is
  // still set as a sign that the file survived.
  GameDataManager::InitSettingData();
  // The settings file could not be deleted: its install values stay.
  if (GameDataManager::GetSetttingData("SaveInstallTime", false)) return;
  GameDataManager::set_MaxAnalyzeQueue(2);
  GameDataManager::SaveSetting("InstallTime", std::to_string(Zelkor::SDK::Tools::Timestamp()));
  // Marks the install values as written; it is the same flag that was tested above.
  GameDataManager::SaveSetting("SaveInstallTime", "1");
  GameDataManager::set_HP(60);
  GameDataManager::set_Gold(150);
  GameDataManager::set_TipNum(5);
  GameDataManager::set_IsOpenSound(true);
  GameDataManager::IsShowAd = true;
  GameDataManager::set_Language(LanguageManager::Instance().GetSystemLanguage());
}

void Window_Start::Btn_ShowInterAd() {
  if (!DeveloperBuild()) return;
  // Asked first, so a tap with no ad ready does nothing.
  if (AdManager::IsInterAdOk(AdManager::kAutoAdType))
    AdManager::ShowInterstitialAd([] { engine::Debug::Log("Btn_ShowInterAd: closed"); },
                                  AdManager::kAutoAdType);
}

void Window_Start::Btn_OpenAge() {
  if (!DeveloperBuild()) return;
  Authentication_Flow::OpenAgeTip("");
}

void Window_Start::Btn_OppoLeisureSubject() {
  if (!DeveloperBuild()) return;
  Z_SDK::Tools::OppoLeisureSubject();
}

// Index 1 to 10 clears one case and 0 clears all ten. Any other value, such as 11, skips both
// branches but still removes the guide and chat data and, with isClearTip, the tips.
void Window_Start::Btn_ClearLvData(int index, bool isClearTip) {
  FileManager::DeleteFile("Guide");
  if (isClearTip) FileManager::DeleteFile("GameTips");
  FileManager::DeleteFile("SayChatData");
  auto deleteCase = [](const std::string& m) {
    for (const char* suffix : {"", "Role", "Clues", "GuessData", "GuessMapData", "Reasons"})
      FileManager::DeleteFile(m + suffix);
  };
  if (index > 0 && index <= 10) {
    std::string m = MissionNameText(index - 1);
    deleteCase(m);
    // The deleted case becomes the last mission again, so play resumes at it: index 4 sets 3.
    GameDataManager::set_LastMission(index - 1);
    GameDataManager::Instance().ClearGuide();
    // The unlock setting is reset only together with the tips, so the player's own delete leaves
    // the case unlocked.
    if (isClearTip) GameDataManager::SaveSetting(m + "Unlock", "0");
    GameDataManager::SaveSetting("OK_" + std::to_string(index - 1), "0");
    // Comes after ClearGuide, so the guide counts as done when a single case is replayed.
    GameDataManager::SaveGuideData("GuideOK");
  } else if (index == 0) {
    for (int i = 0; i < 10; ++i) deleteCase(MissionNameText(i));
    GameDataManager::Instance().ClearGuide();
    GameDataManager::ClearSetting();
    // Set after ClearSetting so that the language is not cleared with the rest.
    GameDataManager::set_Language(1);
  }
  if (isClearTip) GameDataManager::ClearGameTipData();
  GameDataManager::ClearSayChatData();
}

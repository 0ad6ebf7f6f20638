/*
 * Collects a name and ID number, has the service verify them and stores the result. IfNeedOpen
 * decides whether to ask at all, the input listeners keep name and idNumber current, and the check
 * button starts Submit, whose answer goes to OnResponse. A pending status goes round through
 * QueryIdCard and back until it is settled or the query limit is reached. Only status 0 saves and
 * closes; the other endings show a message and leave the pop-up open for another try.
 */
#include "services/pop_authentication.h"

#include <fmt/format.h>

#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/user_data.h"
#include "engine/button.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/layout_fields.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "services/auth_data.h"
#include "services/authentication_flow.h"
#include "services/pop_already_register.h"
#include "services/pop_nonage_tip.h"
#include "services/sdk_prefab.h"
#include "services/zv_loading.h"

ZK_REGISTER_COMPONENT(Pop_Authentication);

namespace {
engine::Ref<Pop_Authentication> g_authentication;

// Developer builds fill the fields with these.
constexpr const char* kTestAdultName = "测试成年";
constexpr const char* kTestAdultId = "110101199003017739";
constexpr const char* kTestMinorName = "测试未成年";
constexpr const char* kTestMinorId = "110101201506150013";

constexpr const char* kNameOrNumberToast = "实名认证失败,请检查姓名与身份证号码 \r\n Code:{0}";
}  // namespace

bool Pop_Authentication::isInWhiteList = false;

void Pop_Authentication::Bind(engine::TypeBuilder<Pop_Authentication>& b) {
  b.Field("tipTxt", &Pop_Authentication::tipTxt)
      .Field("Btn_IDcheck", &Pop_Authentication::Btn_IDcheck)
      .Field("Inpt_Name", &Pop_Authentication::Inpt_Name)
      .Field("Inpt_IDnumber", &Pop_Authentication::Inpt_IDnumber)
      .Field("Img_Name", &Pop_Authentication::Img_Name)
      .Field("Img_IDnumber", &Pop_Authentication::Img_IDnumber);
}

Pop_Authentication* Pop_Authentication::instance() {
  return g_authentication.get();
}

// Judged by pi alone, which OnResponse saves on status 0; the name and number are not looked at,
// and illegalMsg comes back empty.
bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string&, const std::string&,
                                                    const std::string& pi,
                                                    std::string& illegalMsg) {
  illegalMsg.clear();
  isInWhiteList = false;
  return !pi.empty();
}

void Pop_Authentication::IfNeedOpen(std::function<void()> closeAction, bool showQuickService) {
  // While one pop-up is open a further call is dropped along with its closeAction.
  if (g_authentication) return;
  const Zelkor::Core::UserData& user = Zelkor::Core::UserData::GetData();
  // The quick offer is tried before the saved pi is looked at. It needs both a name and a number
  // in the user record, no authentication yet and the caller's showQuickService.
  if (user.idName && !user.idName->empty() && user.idNumber && !user.idNumber->empty() &&
      !Authentication_Flow::isAuth() && showQuickService) {
    Pop_AlreadyRegister::Open(std::move(closeAction));
    return;
  }
  std::string illegal;
  if (CheckAuthenticationIsLegal(AuthData::GetName(), AuthData::GetIDNumber(), AuthData::GetPi(),
                                 illegal) ||
      Authentication_Flow::isAuth()) {
    // There is nothing to ask, so the action runs at once, inside this call.
    if (closeAction) closeAction();
    return;
  }
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_Authentication");
  if (!made) return;
  Authentication_Flow::AddChild(made->transform(), true);
  auto* pop = made->GetComponent<Pop_Authentication>();
  if (!pop) return;
  // From here instance() finds the pop-up and the test at the top turns new calls away, until
  // Closed resets the Ref.
  g_authentication = engine::Ref<Pop_Authentication>(pop);
  pop->OnOpen(std::move(closeAction));
}

void Pop_Authentication::OnOpen(std::function<void()> action) {
  closeAction = std::move(action);
}

void Pop_Authentication::Start() {
  const bool dev = Z_SDK::Tools::IsDev();
  auto wireTest = [this, dev](const char* child, const char* testName, const char* testId) {
    engine::GameObject* object = gameObject()->FindDescendant(child);
    if (!object) return;
    // Outside developer builds the test buttons are hidden and get no listener.
    object->SetActive(dev);
    auto* button = object->GetComponent<engine::Button>();
    if (!dev || !button) return;
    button->onClick.AddListener([self = engine::Ref<Pop_Authentication>(this), testName, testId] {
      if (!self) return;
      if (self->Inpt_Name) self->Inpt_Name->set_text(testName);
      if (self->Inpt_IDnumber) self->Inpt_IDnumber->set_text(testId);
      // Submit reads these members and not the input fields, so they are set here directly without
      // counting on onEndEdit.
      self->name = testName;
      self->idNumber = testId;
    });
  };
  wireTest("Btn_Test成年", kTestAdultName, kTestAdultId);
  wireTest("Btn_Test未成年", kTestMinorName, kTestMinorId);
  ShowAnim();
}

void Pop_Authentication::OnEnable() {
  engine::Ref<Pop_Authentication> self(this);
  if (Btn_IDcheck)
    checkListener_ = Btn_IDcheck->onClick.AddListener([self] {
      if (self) self->OnBtn_IDcheckClick();
    });
  if (Inpt_Name)
    nameListener_ = Inpt_Name->onEndEdit.AddListener([self](std::string text) {
      if (self) self->OnInpt_NameEndEdit(text);
    });
  if (Inpt_IDnumber)
    idListener_ = Inpt_IDnumber->onEndEdit.AddListener([self](std::string text) {
      if (self) self->OnInpt_IDnumberEndEdit(text);
    });
}

void Pop_Authentication::OnDisable() {
  if (Btn_IDcheck && checkListener_ >= 0) Btn_IDcheck->onClick.RemoveListener(checkListener_);
  if (Inpt_Name && nameListener_ >= 0) Inpt_Name->onEndEdit.RemoveListener(nameListener_);
  if (Inpt_IDnumber && idListener_ >= 0) Inpt_IDnumber->onEndEdit.RemoveListener(idListener_);
  // With -1 a second OnDisable removes nothing; OnEnable fills the ids again.
  checkListener_ = nameListener_ = idListener_ = -1;
}

void Pop_Authentication::OnInpt_NameEndEdit(const std::string& text) {
  name = text;
}
void Pop_Authentication::OnInpt_IDnumberEndEdit(const std::string& text) {
  idNumber = text;
}

void Pop_Authentication::OnBtn_IDcheckClick() {
  isInWhiteList = false;
  const int age = Pop_NonageTip::CalculateAge(idNumber);
  // This goes by the typed number alone, before the service answers. A number that fails its
  // checks has age 0 and is stored as well; 17 is the highest age stored.
  if (age <= 17) {
    engine::PlayerPrefs::SetInt(AuthData::kNonageKey, age);
    engine::PlayerPrefs::Save();
  }
  // Each press gives the pending queries a full new allowance.
  requestCount = 0;
  StartCoroutine(Submit(), "Submit");
}

// The request's time stamp must be the trusted one: a submission made
// before the clock is settled waits for it, a bounded while.
engine::Routine Pop_Authentication::Submit() {
  // The limit is measured on time since startup, which does not depend on the clock being waited
  // for. When it runs out the request is sent anyway.
  const double until = engine::Time::realtimeSinceStartup() + kTrustedTimeWait;
  while (!Z_SDK::Tools::IsGetServerTime() && engine::Time::realtimeSinceStartup() < until)
    co_await engine::NextFrame();
  engine::Ref<Pop_Authentication> self(this);
  // The MD5 of the number goes with the request, and QueryIdCard later asks by the same digest, so
  // both must be built in the same way. The Ref drops an answer that comes after the pop-up is
  // gone.
  Zelkor::Authentication::Authentication::GetIdCard(
      name, idNumber, Z_SDK::Tools::md5(idNumber),
      [self](const Zelkor::Authentication::ResponseData& data) {
        if (self) self->OnResponse(data);
      },
      "");
}

void Pop_Authentication::OnResponse(const Zelkor::Authentication::ResponseData& data) {
  if (data.errcode != 0) {
    ZvLoading::Hide();
    engine::Debug::LogWarning(
        fmt::format("实名认证请求失败 ErroCode:{0}  msg:{1}", data.errcode, data.errmsg));
    // Code -1 is shown as a network problem, any other code as a wrong name or number.
    Authentication_Flow::ShowMsg(
        data.errcode == -1 ? fmt::format("实名认证失败,请检查您的网络 \r\n Code:{0}", data.errcode)
                           : fmt::format(kNameOrNumberToast, data.errcode));
    return;
  }
  switch (data.status) {
    // Everything is stored before Closed, because the close action may read the identity at once,
    // as the minors' check after a cancelled quick offer may.
    case 0: {
      ZvLoading::Hide();
      AuthData::SaveAuthentication(name, idNumber);
      AuthData::SavePi(data.pi);
      Zelkor::Core::UserData& user = Zelkor::Core::UserData::GetData();
      user.SetTkId(Z_SDK::Tools::GetTkID());
      user.SetIDName(name);
      user.SetIDNumber(idNumber);
      Closed();
      return;
    }
    case 2:
      ZvLoading::Hide();
      // errcode is 0 by this point, so the message shows code 0; the same goes for the default
      // case.
      Authentication_Flow::ShowMsg(fmt::format(kNameOrNumberToast, data.errcode));
      return;
    case 1:
      // The count is 0 at the first answer and rises before each query. With a limit of 10, counts
      // 0 to 9 each start a query and 10 gives up, so 10 queries are sent.
      if (requestCount > kMaxQueries - 1) {
        ZvLoading::Hide();
        Authentication_Flow::ShowMsg("实名认证失败,请检查姓名与身份证号");
        engine::Debug::Log("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
        return;
      }
      engine::Debug::Log(fmt::format("第{0}次查询认证结果", requestCount));
      StartCoroutine(QueryIdCard(), "QueryIdCard");
      return;
    default:
      ZvLoading::Hide();
      Authentication_Flow::ShowMsg(fmt::format(kNameOrNumberToast, data.errcode));
      engine::Debug::Log(fmt::format("未知的认证结果类型:{0}", data.status));
      return;
  }
}

engine::Routine Pop_Authentication::QueryIdCard() {
  // The pause keeps a pending status from turning into a rapid stream of requests. The count must
  // rise before the request, as OnResponse tests it.
  co_await engine::WaitSeconds(0.5);
  ++requestCount;
  engine::Ref<Pop_Authentication> self(this);
  Zelkor::Authentication::Authentication::QueryIdCard(
      Z_SDK::Tools::md5(idNumber),
      [self](const Zelkor::Authentication::ResponseData& data) {
        if (self) self->OnResponse(data);
      },
      "");
}

void Pop_Authentication::Closed() {
  if (!closeAction) engine::Debug::Log("==Pop_Authentication closeAction is null");
  // Emptied before the action runs, or an action that calls IfNeedOpen would be turned away by its
  // first test.
  if (g_authentication.get() == this) g_authentication.reset();
  // Moved to a local so that it outlives this pop-up if RemoveChild destroys it; no member is
  // touched after that call.
  auto action = std::move(closeAction);
  closeAction = nullptr;
  Authentication_Flow::RemoveChild(gameObject()->transform());
  if (action) action();
}

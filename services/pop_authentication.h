#pragma once
// The real-name entry: the player types a name and an ID number, which go
// to the verification service; a pending answer is asked again, and a
// verified identity is stored.
#include <functional>
#include <string>

#include "services/authentication_client.h"
#include "services/authentication_pop_base.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

class Pop_Authentication : public Zelkor::AuthenticationPopBase {
  ZK_COMPONENT(Pop_Authentication, Zelkor::AuthenticationPopBase)
 public:
  static void Bind(engine::TypeBuilder<Pop_Authentication>& b);

  // The open entry pop-up, or null.
  static Pop_Authentication* instance();
  static bool isInWhiteList;
  // After ten pending answers a submission counts as failed.
  static constexpr int kMaxQueries = 10;
  // How long a submission waits for the trusted time, in real seconds.
  static constexpr double kTrustedTimeWait = 10;

  static void IfNeedOpen(std::function<void()> closeAction, bool showQuickService);
  // The national ID number's format, dates and check character.
  static bool CheckChinaIDCardNumberFormat(const std::string& idCardNumber);
  static bool CheckAuthenticationIsLegal(const std::string& name, const std::string& idnumber,
                                         const std::string& pi, std::string& illegalMsg);

  engine::Ref<engine::Text> tipTxt;
  engine::Ref<engine::Button> Btn_IDcheck;
  engine::Ref<engine::InputField> Inpt_Name;
  engine::Ref<engine::InputField> Inpt_IDnumber;
  engine::Ref<engine::Image> Img_Name;
  engine::Ref<engine::Image> Img_IDnumber;

  std::string name;
  std::string idNumber;
  std::function<void()> closeAction;
  int requestCount = 0;

  void OnOpen(std::function<void()> closeAction);
  void OnBtn_IDcheckClick();
  void OnResponse(const Zelkor::Authentication::ResponseData& data);
  engine::Routine QueryIdCard();
  void Closed();
  void OnInpt_NameEndEdit(const std::string& text);
  void OnInpt_IDnumberEndEdit(const std::string& text);
  void OnRefreshUI() {}
  void LoginReport() {}
  void OutReport() {}

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Submit();
  int checkListener_ = -1;
  int nameListener_ = -1;
  int idListener_ = -1;
};

/*
 * Switches its object on or off once, in Awake, by the flag that belongs to the running channel.
 * Bind exposes the flags by name to the layout, and IsShownOnChannel picks the one to read.
 */
#include "sdk/channel_active.h"

#include "core/helpers/engine_extensions.h"
#include "core/sdk_tools_channel.h"
#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(ChannelActive);

void ChannelActive::Bind(engine::TypeBuilder<ChannelActive>& b) {
  // A further channel needs a flag, an entry here and a case in IsShownOnChannel; without the case
  // its flag is never read.
  b.Field("Oppo", &ChannelActive::Oppo)
      .Field("Vivo", &ChannelActive::Vivo)
      .Field("HuaWei", &ChannelActive::HuaWei)
      .Field("Xiaomi", &ChannelActive::Xiaomi)
      .Field("M4399", &ChannelActive::M4399)
      .Field("TapTap", &ChannelActive::TapTap)
      .Field("HYKB", &ChannelActive::HYKB)
      .Field("IOS_EN", &ChannelActive::IOS_EN)
      .Field("IOS_CN", &ChannelActive::IOS_CN)
      .Field("GooglePlay", &ChannelActive::GooglePlay);
}

bool ChannelActive::IsShownOnChannel() const {
  using Z_SDK::ChannelID;
  switch (Z_SDK::Tools::Channel()) {
    case ChannelID::Oppo:
      return Oppo;
    case ChannelID::Vivo:
      return Vivo;
    case ChannelID::HuaWei:
      return HuaWei;
    case ChannelID::Xiaomi:
      return Xiaomi;
    case ChannelID::M4399:
      return M4399;
    case ChannelID::TapTap:
      return TapTap;
    case ChannelID::HYKB:
      return HYKB;
    case ChannelID::IOS_EN:
      return IOS_EN;
    case ChannelID::IOS_CN:
      return IOS_CN;
    case ChannelID::GooglePlay:
      return GooglePlay;
    default:
      // A channel without a case hides the object, whatever is ticked.
      return false;
  }
}

void ChannelActive::Awake() {
  // The flags must be filled in before Awake; changing one later does not update the object.
  EngineExtensions::SetActiveTry(gameObject(), IsShownOnChannel());
}

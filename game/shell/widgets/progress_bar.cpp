/*
 * Holds a progress value between 0 and 1, writes it to the bar image's fill, and shows or hides
 * the bar's images together; the mask and background can be reached only after Awake has looked
 * them up.
 */
#include "game/shell/widgets/progress_bar.h"

#include "core/helpers/engine_extensions.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Bind(engine::TypeBuilder<ProgressBar>& b) {
  b.Field("m_BarImage", &ProgressBar::m_BarImage).Setter("Value", &ProgressBar::set_Value);
}

void ProgressBar::Awake() {
  engine::GameObject* mask = gameObject()->FindChild("Mask");
  m_MaskImage = mask ? mask->GetComponent<engine::Image>() : nullptr;
  m_BgImage = gameObject()->GetComponent<engine::Image>();
}

void ProgressBar::set_Value(float value) {
  m_Value = value < 0 ? 0 : (value > 1 ? 1 : value);
  if (m_BarImage) m_BarImage->set_fillAmount(m_Value);
}

void ProgressBar::SetActive(bool flag) {
  if (m_BarImage) EngineExtensions::SetActive(m_BarImage.get(), flag);
  if (m_MaskImage) {
    EngineExtensions::SetActive(m_MaskImage.get(), flag);
    // Without a mask the background, an image on this same object, is left as it is.
    if (m_BgImage) EngineExtensions::SetActive(m_BgImage.get(), flag);
  }
}

/*
 * Ties two sliders to the audio volumes, shows the player's name and ID and wires the buttons, all
 * once in OnStart. The screen has no fields of its own: the volumes are read from and written to
 * Audio().
 */
#include "hall/screens/setting_ui.h"

#include "account/game_player.h"
#include "content/assets/audio_manager.h"
#include "framework/ui/screen_kit.h"

namespace coral {

void SettingUI::OnStart() {
  Node& main = Child("MainSetting");
  ui::Slider& music = Slider("Setting/MainSetting/SliderMusic");
  ui::Slider& sound = Slider("Setting/MainSetting/SliderSound");
  // The sliders take the present volumes before their handlers are attached, so opening the screen
  // writes no volume back.
  music.SetValue(Audio().GetBGMVolumScale());
  sound.SetValue(Audio().GetEFFVolumScale());
  OnSlide(music, [](float value) { Audio().SetBGMVolumScale(value); });
  OnSlide(sound, [](float value) { Audio().SetEFFVolumScale(value); });
  OnClick(main.Child("btnSure"), &SettingUI::OnBtnRelease);
  OnClick(Child("GameSetting").Child("btnSure"), &SettingUI::OnBtnRelease);
  OnClick(main.Child("SwitchID"), [] { Controller().QuitScene("确定返回登录界面"); });
  const GamePlayer& me = *Controller().player;
  SetText(main.Child("PlayerName"), Format("昵称：{0}\nID：{1}", me.nick_name, me.user_id));
}

}  // namespace coral

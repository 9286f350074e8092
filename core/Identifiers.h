#pragma once

// Projects and presets on users' machines hold these texts, so none of them can ever change.

inline constexpr auto productName = "V563 ZEL Tape";
inline constexpr auto makerName = "Brenvik Quenmor";
inline constexpr auto presetExtension = ".V563Preset";

/** The names of the state tree's nodes and properties. */
namespace StateTag
{
inline constexpr auto root = "V563";
inline constexpr auto parameter = "PARAM";
inline constexpr auto extra = "EXTRA";
inline constexpr auto id = "id";
inline constexpr auto value = "value";
} // namespace StateTag

/** The keys of the settings that are not host parameters. Those marked as switches go through encodeSwitch(). */
namespace SettingKey
{
inline constexpr auto version = "bk_v563_version";
inline constexpr auto presetIndex = "bk_v563_presetindex";
inline constexpr auto presetName = "bk_v563_presetname";
inline constexpr auto presetFile = "bk_v563_presetfile"; // the path of a preset kept outside the presets folder
inline constexpr auto redDot = "bk_v563_reddotstate";
inline constexpr auto windowWidth = "bk_v563_wwidth";
inline constexpr auto windowHeight = "bk_v563_wheight";
inline constexpr auto deckOpen = "bk_v563_xpndfx_btn";         // switch
inline constexpr auto lowerBarOpen = "bk_v563_xpndlowbar_btn"; // switch
inline constexpr auto link = "bk_v563_link_btn";               // switch
inline constexpr auto rawInputMeter = "bk_v563_iorawin_btn";   // switch
inline constexpr auto fxDimming = "bk_v563_fxdim_btn";         // switch
} // namespace SettingKey

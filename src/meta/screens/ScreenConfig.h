#pragma once
// The configuration the screens read: Main's, or the built-in defaults when
// the screens run without Main (the defaults are the values in force anyway).

class TavrelConfig;

const TavrelConfig& ScreenConfig();

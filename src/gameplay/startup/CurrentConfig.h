#pragma once
// The configuration in force: Main's, found quietly, or the built-in defaults
// when the code runs without Main (the defaults are the values in force anyway).

class TavrelConfig;

const TavrelConfig& CurrentConfig();

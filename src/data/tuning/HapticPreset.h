#pragma once
// The device's haptic presets that the game plays.

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

#pragma once

// Bounds that settings fields carry for an editor; they have no behaviour at run time.

struct MinMaxFloatRangeAttribute {
  MinMaxFloatRangeAttribute(float minimum, float maximum) : min(minimum), max(maximum) {}
  float min;
  float max;
};

struct MinMaxRangeAttribute {
  MinMaxRangeAttribute(float minimum, float maximum) : Min(minimum), Max(maximum) {}
  float Min;
  float Max;
};

struct MinMaxIntRangeAttribute {
  MinMaxIntRangeAttribute(int minimum, int maximum) : min(minimum), max(maximum) {}
  int min;
  int max;
};

struct UseTextfieldsAttribute {
  explicit UseTextfieldsAttribute(bool useTextFieldFlag) : useTextField(useTextFieldFlag) {}
  bool useTextField;
};

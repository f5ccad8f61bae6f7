#pragma once

namespace engine {

// The value of a slider or scrollbar: kept within its range (either end may be the larger),
// optionally rounded to whole numbers or to a number of steps. Setters report whether the
// stored value changed, which is what decides a value-changed notification.
class RangedValue {
 public:
  RangedValue(float min, float max) : min_(min), max_(max), value_(min) {}

  float value() const { return value_; }
  float min() const { return min_; }
  float max() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  int numberOfSteps() const { return numberOfSteps_; }

  bool Set(float value);
  // 0 at `min`, 1 at `max`; 0 for an empty range.
  float normalized() const;
  bool SetNormalized(float normalized);

  // The stored value is re-fitted to the new limits. Limits that are not finite are refused,
  // as NaN values are everywhere: nothing changes and the answer is false.
  bool SetRange(float min, float max);
  bool SetWholeNumbers(bool on);
  // 0 or 1 leave the value continuous; n > 1 snaps it to n evenly spaced values.
  bool SetNumberOfSteps(int steps);

  float Fit(float value) const;

 private:
  float min_;
  float max_;
  float value_;
  bool wholeNumbers_ = false;
  int numberOfSteps_ = 0;
};

}  // namespace engine

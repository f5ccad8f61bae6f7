#pragma once

#include "engine/core/data_asset.h"

// The data asset of one buff, granted by pick-ups and shown by buff meters.
class BuffData : public engine::DataAsset {};

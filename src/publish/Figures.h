#pragma once

// How the figures of the results are written in every page and export. VPs are written in one
// place so that every page, sheet and CSV shows them alike.

#include "engine/VPScales.h"
#include "engine/VictoryPoints.h"

#include <string>

namespace quorvane::publish {

void appendNumber(std::string& out, int value);
std::string numberText(int value);

// VPs as the event's scale writes them: always with two decimals on the continuous scale, whole
// numbers on the others. Every page, sheet and export writes its VPs through these.
void appendVPs(std::string& out, VP vps, VPScale scale);
std::string vpsText(VP vps, VPScale scale);

} // namespace quorvane::publish

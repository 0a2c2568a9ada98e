#pragma once

// How the figures of the results are written in every page and export. VPs are written in one
// place so that every page, sheet and CSV shows them alike.

#include <string>

namespace quorvane::publish {

void appendNumber(std::string& out, int value);
std::string numberText(int value);

void appendVPs(std::string& out, int vps);
std::string vpsText(int vps);

} // namespace quorvane::publish

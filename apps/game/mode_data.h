#pragma once

#include <string>
#include <vector>

// What is wrong with the data files the modes cannot play without, one message per file that
// names it and the fault; empty when every mode can play. Reads them through the resources
// folder set for the Runtime, before any scene does.
std::vector<std::string> ModeDataProblems(const std::vector<std::string>& modes);

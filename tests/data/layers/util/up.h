#pragma once
// Points up: the check must name this include.
#include "main/txform.h"

#pragma once
#include "util/up.h"

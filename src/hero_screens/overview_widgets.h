#pragma once
// The hero overview widgets the screens find by object name and call: the
// overview body, the skill, normal attack and ability descriptions, and the
// review score button. A screen whose object lacks the widget skips that step.
#include "hero_screens/overview/hero_contents.h"
#include "hero_screens/overview/review_score.h"
#include "hero_screens/overview/unit_descs.h"

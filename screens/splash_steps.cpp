/*
 * Decides, for each tick, whether the splash bar grows or the reader is shown.
 */
#include "screens/splash_steps.h"

SplashTick NextSplashTick(int stepsDone)
{
    return stepsDone >= kSplashSteps ? SplashTick::ShowReader : SplashTick::Grow;
}

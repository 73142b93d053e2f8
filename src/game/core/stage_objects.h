/*
 * Gathers, in one list of type, name and first value, the pointers through which the game moves,
 * shows and hides what is on its stage. DUSK_FIELDS turns the list into the members of
 * StageObjects, in the same way as it builds RunState. The pointers start null and are filled
 * during start-up: secondFrame sets the few it needs for the logo, the pause display and the
 * cinematic, and thirdFrame calls findStageObjects before it touches the others. Code such as
 * beginFreshRun then uses them without a null test, so it must not run earlier.
 */
#pragma once
// The stage objects the game works with, found by name once at start-up. Every pointer is set
// by then: a name the layout lacks is reported and answered by an off-stage stand-in.

#include "game/core/field_list.h"
#include "platform/display.h"

namespace dusk {

// Each row gives F three arguments, so a type containing a bare comma would break the expansion.
// Each row but the last ends in a backslash, and a note between rows has to be written as a block
// comment, as in DUSK_RUN_FIELDS, because a line comment would swallow the rows after it. Row
// order becomes member order. Most rows are clips; the four at the end are text fields, whose text
// is set directly, as beginFreshRun does with statusMessageText. A clip and a text field can have
// similar names, such as score and scoreText, and are separate pointers.
#define DUSK_STAGE_OBJECT_FIELDS(F)                  \
  F(Clip*, tarnelBigLogo, nullptr)                   \
  F(Clip*, tarnelLogo, nullptr)                      \
  F(Clip*, cutScene, nullptr)                        \
  F(Clip*, loadingCard, nullptr)                     \
  F(Clip*, pauseGameButton, nullptr)                 \
  F(Clip*, pauseText, nullptr)                       \
  F(Clip*, pauseBackground, nullptr)                 \
  F(Clip*, howToBeginGame, nullptr)                  \
  F(Clip*, playButtonState, nullptr)                 \
  F(Clip*, blockButton, nullptr)                     \
  F(Clip*, blockButtonExtenderArea, nullptr)         \
  F(Clip*, jumpButton, nullptr)                      \
  F(Clip*, trials, nullptr)                          \
  F(Clip*, trialsGrouper, nullptr)                   \
  F(Clip*, trialsHighlight, nullptr)                 \
  F(Clip*, playTipsWindow, nullptr)                  \
  F(Clip*, medalsGrouper, nullptr)                   \
  F(Clip*, achievesHighlight, nullptr)               \
  F(Clip*, creditsWindow, nullptr)                   \
  F(Clip*, trialsMessage, nullptr)                   \
  F(Clip*, trialMouseUnblock, nullptr)               \
  F(Clip*, achieve1, nullptr)                        \
  F(Clip*, achieve2, nullptr)                        \
  F(Clip*, achieve3, nullptr)                        \
  F(Clip*, achieve4, nullptr)                        \
  F(Clip*, achieve5, nullptr)                        \
  F(Clip*, achieve6, nullptr)                        \
  F(Clip*, achieve7, nullptr)                        \
  F(Clip*, achieve8, nullptr)                        \
  F(Clip*, achieve9, nullptr)                        \
  F(Clip*, trialMarker1, nullptr)                    \
  F(Clip*, trialMarker2, nullptr)                    \
  F(Clip*, trialMarker3, nullptr)                    \
  F(Clip*, trialMarker4, nullptr)                    \
  F(Clip*, trialMarker5, nullptr)                    \
  F(Clip*, trialMarker6, nullptr)                    \
  F(Clip*, trialMarker7, nullptr)                    \
  F(Clip*, resetPanel, nullptr)                      \
  F(Clip*, resetYes, nullptr)                        \
  F(Clip*, resetNo, nullptr)                         \
  F(Clip*, resetHiScore, nullptr)                    \
  F(Clip*, deleteTopScoreExtraBoundingBox, nullptr)  \
  F(Clip*, resetAchievements, nullptr)               \
  F(Clip*, retryButton, nullptr)                     \
  F(Clip*, openPowersMenu, nullptr)                  \
  F(Clip*, openMapMenu, nullptr)                     \
  F(Clip*, mapAndPowersMenu, nullptr)                \
  F(Clip*, mapAndPowersBG, nullptr)                  \
  F(Clip*, powersMenu, nullptr)                      \
  F(Clip*, powerUpTooltip, nullptr)                  \
  F(Clip*, calibrateButton, nullptr)                 \
  F(Clip*, purchasePowerButton, nullptr)             \
  F(Clip*, currencyViewer, nullptr)                  \
  F(Clip*, mapMenu, nullptr)                         \
  F(Clip*, mapTooltip, nullptr)                      \
  F(Clip*, tutorialCheckBox, nullptr)                \
  F(Clip*, cancelButton, nullptr)                    \
  F(Clip*, playMapLocationButton, nullptr)           \
  F(Clip*, trialsButton, nullptr)                    \
  F(Clip*, playTips, nullptr)                        \
  F(Clip*, credits, nullptr)                         \
  F(Clip*, soundEffectsToggle, nullptr)              \
  F(Clip*, musicToggle, nullptr)                     \
  F(Clip*, sendScore, nullptr)                       \
  F(Clip*, viewScore, nullptr)                       \
  F(Clip*, appStore, nullptr)                        \
  F(Clip*, androidMarket, nullptr)                   \
  F(Clip*, deathStartBeacon, nullptr)                \
  F(Clip*, fallBeacon, nullptr)                      \
  F(Clip*, cameraTiltBeacon, nullptr)                \
  F(Clip*, stageRightLimitBeacon, nullptr)           \
  F(Clip*, calibrateScreen, nullptr)                 \
  F(Clip*, saveCalibrationButton, nullptr)           \
  F(Clip*, calibratePause, nullptr)                  \
  F(Clip*, deathLance, nullptr)                      \
  F(Clip*, deathsGrip, nullptr)                      \
  F(Clip*, death, nullptr)                           \
  F(Clip*, deathHorse, nullptr)                      \
  F(Clip*, deathHorseHitBox, nullptr)                \
  F(Clip*, despawnedDeath, nullptr)                  \
  F(Clip*, tutorialPC, nullptr)                      \
  F(Clip*, tutorialMobile, nullptr)                  \
  F(Clip*, statusMessage, nullptr)                   \
  F(Clip*, statusMessageBox, nullptr)                \
  F(Clip*, youScored, nullptr)                       \
  F(Clip*, displayKillScore, nullptr)                \
  F(Clip*, newHiScore, nullptr)                      \
  F(Clip*, score, nullptr)                           \
  F(Clip*, currencyGained, nullptr)                  \
  F(Clip*, mist, nullptr)                            \
  F(Clip*, dusklopeTitle, nullptr)                   \
  F(Clip*, lateralInterface, nullptr)                \
  F(Clip*, fader, nullptr)                           \
  F(Clip*, PCVersion, nullptr)                       \
  F(Clip*, rockSmoke, nullptr)                       \
  F(Clip*, rockSmokeRight, nullptr)                  \
  F(Clip*, trialCompleteAnimationWrapper, nullptr)   \
  F(Clip*, trialComplete, nullptr)                   \
  F(Clip*, deathChatBox, nullptr)                    \
  F(Clip*, shellBackGround, nullptr)                 \
  F(Clip*, backGround, nullptr)                      \
  F(Clip*, gradient, nullptr)                        \
  F(Clip*, sunset, nullptr)                          \
  F(Clip*, moon, nullptr)                            \
  F(Clip*, clouds, nullptr)                          \
  F(Clip*, horizon, nullptr)                         \
  F(Clip*, paralax3a, nullptr)                       \
  F(Clip*, paralax3b, nullptr)                       \
  F(Clip*, paralax2a, nullptr)                       \
  F(Clip*, paralax2b, nullptr)                       \
  F(Clip*, paralaxCity, nullptr)                     \
  F(Clip*, paralax1a, nullptr)                       \
  F(Clip*, paralax1b, nullptr)                       \
  F(Clip*, horseSmokeKnight, nullptr)                \
  F(Clip*, joustTent, nullptr)                       \
  F(Clip*, joustFlags, nullptr)                      \
  F(Clip*, horseSmokeDeath, nullptr)                 \
  F(Clip*, paralaxtree1, nullptr)                    \
  F(Clip*, paralaxtree2, nullptr)                    \
  F(Clip*, darkness, nullptr)                        \
  F(Clip*, caveParalax, nullptr)                     \
  F(Clip*, portalMedalPopUp, nullptr)                \
  F(TextField*, scoreText, nullptr)                  \
  F(TextField*, statusMessageText, nullptr)          \
  F(TextField*, currentStage, nullptr)               \
  F(TextField*, fpsCounter, nullptr)

// Holds plain pointers that own nothing: destroying or copying this struct leaves the stage
// objects themselves untouched. Parts inside a clip, such as the horse's deathShield or the tree's
// mortalityGraphic, have no member here; they are looked up through moves::clipChild at the point
// of use, and that result is tested for null. Before the third frame, code has to ask for a clip
// by name, as showLoadingCard does for loadingCard, because the member is not yet filled.
struct StageObjects {
  DUSK_FIELDS(DUSK_STAGE_OBJECT_FIELDS)
};

}  // namespace dusk

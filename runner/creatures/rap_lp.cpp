/*
 * Starts a biped from the shared TrooLike description with six voice clips.
 */
#include "runner/creatures/rap_lp.h"

void RapLP::Start() { BeginLikeTroo(TrooLike("Rap", {Rap1, Rap2, Rap3, Rap4, Rap5, Rap6})); }

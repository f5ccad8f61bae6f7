/*
 * Starts through the set-up shared with the troodon, using six voice clips.
 */
#include "runner/creatures/dilo_lp.h"

void DiloLP::Start() { BeginLikeTroo(TrooLike("Dilo", {Dilo1, Dilo2, Dilo3, Dilo4, Dilo5, Dilo6})); }

/*
 * Starts like the ouranosaurus, under another prefix and with another voice.
 */
#include "runner/creatures/para_lp.h"

void ParaLP::Start() { BeginLikeOura("Para", {Para1, Para2, Para3}); }

#pragma once

// One hit into the run's hits and the combo meter; the combo ends 90 frames after its last hit.
void ComboAddHit();
// Ends the combo at once (the pig was hurt), keeping its length when it is the fight's best.
void ResetCombo();

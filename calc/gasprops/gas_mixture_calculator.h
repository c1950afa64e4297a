#pragma once
// The natural-gas mixture calculator frmAGA: its place in the registry. Its projects reopen
// through the program's one loader, from the store of the units system (Save always writes
// the English store).

void registerGasMixtureCalculator();

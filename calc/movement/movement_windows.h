#pragma once
// Registers the windows of moving pipe: lowering a line in service and moving unpressured pipe.
void registerMovementCalculators();

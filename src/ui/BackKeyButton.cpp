/*
 * Registers a marker without fields; the back-key code finds it by type.
 */
#include "ui/BackKeyButton.h"

#include "engine/layout/RegisterComponent.h"

PD_REGISTER_COMPONENT(BackKeyButton) {}

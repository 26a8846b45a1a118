#pragma once
// The main window and the recipe editor call each other through their
// globals, as the program always has; each side reaches the other only
// through this header, so that the one place where the two families meet is
// visible.
//
// The editor on the main window (`frmNexilo`): the recipe image of a received
// recipe, the settings file that keeps the editor's placement, the owner of
// the model chooser; the program entry creates the main window.
// The main window on the editor (`EditorReceitas()`, `frmMainForm`,
// `SelectModelo`): opening it in a mode on a recipe, the model names of the
// device's slots, the model chosen for a new recipe; bringing it forward at
// another start of the program.
#include "windows/editor/TSelectModelo.h"
#include "windows/editor/TfrmMainForm.h"
#include "windows/mainwindow/TfrmNexilo.h"

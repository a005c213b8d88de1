#include "shell/ui/application.h"

int main(int argc, char** argv) { return zanbar::shell::RunApplication(argc, argv); }

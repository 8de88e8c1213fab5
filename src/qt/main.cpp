#include "qt/mainwindow.h"

int main(int argc, char** argv) { return vantrel::qt::RunProgram(argc, argv); }

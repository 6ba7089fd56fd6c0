#include "shell/form1.h"

namespace shell {

void Form1::new_Click() {}
void Form1::open_Click() {}
void Form1::save_Click() {}
void Form1::print_Click() {}
void Form1::exit_Click() {}
void Form1::Command4_Click() {}
void Form1::output_Click() {}
void Form1::endf() {}

}  // namespace shell

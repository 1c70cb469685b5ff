// The subcommands of qrx09-tool; each takes the arguments after its name.
#pragma once

int tool_play(int argc, char** argv);
int tool_read(int argc, char** argv);
int tool_sample(int argc, char** argv);
int tool_check(int argc, char** argv);
int tool_export(int argc, char** argv);
int tool_icon(int argc, char** argv);
int tool_text(int argc, char** argv);

// How the picture code takes the JPEG library's reports of damage: as a jump back to where the caller marked, since the
// library's own way is to end the process. Private to the render folder.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

/// Makes every error, and every warning of data cut short or corrupt, jump to `onError`, which the caller marks with
/// setjmp() before each call into the library. Nothing that needs destroying may lie between the mark and the jump.
inline void JumpOnDamage(jpeg_decompress_struct& jpeg, jpeg_error_mgr& errors, std::jmp_buf& onError) {
  jpeg.err = jpeg_std_error(&errors);
  jpeg.client_data = &onError;
  errors.error_exit = [](j_common_ptr self) { std::longjmp(*static_cast<std::jmp_buf*>(self->client_data), 1); };
  errors.output_message = [](j_common_ptr) {};
  // The library only warns of such data, and would draw grey in its place.
  errors.emit_message = [](j_common_ptr self, int level) {
    if (level < 0) self->err->error_exit(self);
  };
}

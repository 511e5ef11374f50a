//! The C interface, as `src/ffi/interface.h` declares and documents it.

use std::ffi::c_void;
use std::slice;

/// The positions in the library's table of entries.
#[repr(u8)]
pub enum Attribute {
    Ambimode,
    MustBeAsync,
    MustBeSync,
    SyncImpl,
    AsyncImpl,
    Test,
}

pub const ITEM: u8 = 1;

pub const IDENT: u8 = 0;
pub const PUNCT: u8 = 1;
pub const LITERAL: u8 = 2;
pub const OPEN: u8 = 3;
pub const CLOSE: u8 = 4;
pub const INPUT_TREE: u8 = 5;
pub const ITEM_STREAM: u8 = 6;

#[repr(C)]
pub struct Token {
    pub kind: u8,
    pub delimiter: u8,
    pub joint: bool,
    pub whole_group: bool,
    pub span: u32,
    pub text_offset: u32,
    pub text_size: u32,
}

/// A buffer that its owner lends to the other side.
#[repr(C)]
pub struct Lent<T> {
    data: *const T,
    size: usize,
}

impl<T> Lent<T> {
    pub fn new(buffer: &[T]) -> Self {
        Lent {
            data: buffer.as_ptr(),
            size: buffer.len(),
        }
    }

    /// # Safety
    /// The owner must keep the buffer alive and unchanged while the slice is in use.
    pub unsafe fn as_slice(&self) -> &[T] {
        if self.size == 0 {
            return &[]; // An empty C++ vector has a null pointer.
        }
        // SAFETY: `data` points to `size` elements, which the caller knows to be alive.
        unsafe { slice::from_raw_parts(self.data, self.size) }
    }
}

#[repr(C)]
pub struct Tokens {
    pub tokens: Lent<Token>,
    pub text: Lent<u8>,
}

#[repr(C)]
pub struct Host {
    pub context: *mut c_void,
    pub read: unsafe extern "C" fn(*mut c_void, u8) -> Tokens,
    pub print: unsafe extern "C" fn(*mut c_void, u8) -> Lent<u8>,
    pub release: unsafe extern "C" fn(*mut c_void),
    pub write: unsafe extern "C" fn(*mut c_void, Tokens),
    pub fail: unsafe extern "C" fn(*mut c_void, Lent<u8>),
}

extern "C" {
    pub fn ambimode_expand(attribute: Attribute, is_sync: bool, host: &Host);
}

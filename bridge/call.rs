//! One call into the library, and the callbacks through which it reaches the compiler.

use crate::ffi::{self, Attribute, Lent};
use crate::tokens::{Flat, Inputs};
use proc_macro::TokenStream;
use std::any::Any;
use std::ffi::c_void;
use std::panic::{self, AssertUnwindSafe};

struct Call {
    arguments: TokenStream,
    item: TokenStream,
    inputs: Inputs,
    /// What the last callback lent to the library.
    lent: Flat,
    output: TokenStream,
    panic: Option<Box<dyn Any + Send>>,
}

impl Call {
    fn stream(&self, stream: u8) -> TokenStream {
        match stream {
            ffi::ITEM => self.item.clone(),
            _ => self.arguments.clone(),
        }
    }
}

pub fn expand(attribute: Attribute, arguments: TokenStream, item: TokenStream) -> TokenStream {
    let mut call = Call {
        arguments,
        item,
        inputs: Inputs::new(),
        lent: Flat::default(),
        output: TokenStream::new(),
        panic: None,
    };
    let host = ffi::Host {
        context: (&raw mut call).cast(),
        read,
        print,
        release,
        write,
        fail,
    };
    // SAFETY: `call` outlives the library's use of `host`, and only the callbacks touch it meanwhile.
    unsafe { ffi::ambimode_expand(attribute, cfg!(feature = "is_sync"), &host) };
    match call.panic {
        Some(payload) => panic::resume_unwind(payload),
        None => call.output,
    }
}

/// Frees the last loan, runs a callback's work and returns what it lends.
///
/// A panic is held back until the library has returned, since it must not unwind through C++.
///
/// # Safety
/// `context` must be the one that `expand` made, as it is in every callback.
unsafe fn serve(context: *mut c_void, work: impl FnOnce(&mut Call)) -> ffi::Tokens {
    // SAFETY: callbacks run one at a time on the calling thread, so this is the only reference.
    let call = unsafe { &mut *context.cast::<Call>() };
    call.lent = Flat::default();
    if call.panic.is_none() {
        call.panic = panic::catch_unwind(AssertUnwindSafe(|| work(call))).err();
    }
    ffi::Tokens {
        tokens: Lent::new(&call.lent.tokens),
        text: Lent::new(call.lent.text.as_bytes()),
    }
}

unsafe extern "C" fn read(context: *mut c_void, stream: u8) -> ffi::Tokens {
    let work = |call: &mut Call| call.lent = call.inputs.read(call.stream(stream));
    // SAFETY: the library passes the context back unchanged.
    unsafe { serve(context, work) }
}

unsafe extern "C" fn print(context: *mut c_void, stream: u8) -> Lent<u8> {
    let work = |call: &mut Call| call.lent.text = call.stream(stream).to_string();
    // SAFETY: the library passes the context back unchanged.
    unsafe { serve(context, work).text }
}

unsafe extern "C" fn release(context: *mut c_void) {
    // SAFETY: the library passes the context back unchanged.
    unsafe { serve(context, |_| {}) };
}

unsafe extern "C" fn write(context: *mut c_void, output: ffi::Tokens) {
    // SAFETY: the library passes the context back unchanged, and lends `output` until we return.
    unsafe {
        let (tokens, text) = (output.tokens.as_slice(), output.text.as_slice());
        serve(context, |call| {
            call.output = call.inputs.write(tokens, text, &call.item);
        });
    }
}

unsafe extern "C" fn fail(context: *mut c_void, message: Lent<u8>) {
    // SAFETY: the library passes the context back unchanged, and lends `message` until we return.
    unsafe {
        let message = String::from_utf8_lossy(message.as_slice());
        serve(context, |_| panic!("{message}"));
    }
}
